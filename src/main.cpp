#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "content/content.hpp"
#include "engine/app/game_loop.hpp"
#include "engine/storage/user_files.hpp"

int main() {
    using namespace thornveil;
    // Left alone, this threshold creeps up, and the buffers of pictures already uploaded stay in the heap for good.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_ARENA_MAX, 2);
    const Subscription echo = Log::EchoToStderr();
    try {
        Engine engine({.dataFolder = DefaultDataFolder(), .seed = std::random_device()()});
        RegisterContent(engine);
        ReadAheadForTheTitle();
        engine.LoadScene(0);
        return RunInWindow(engine, "Thornveil");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Thornveil cannot run. %s\n", error.what());
        return EXIT_FAILURE;
    }
}
