#include <memory>
#include <stdexcept>
#include <string>

#include <stb_image.h>
#include <stb_image_write.h>

#include "tool_main.hpp"

namespace {

/// Writes the picture again with no filter on its rows. It takes about a third more bytes, and the largest decode in
/// about two thirds of the time, which the title, with the largest pictures of the camp, waits for. The pixels stay as
/// they were.
void Unfilter(const std::string& file) {
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load(file.c_str(), &width, &height, &channels, 0), stbi_image_free);
    if (!pixels) throw std::runtime_error("not a PNG picture");
    stbi_write_force_png_filter = 0;
    if (!stbi_write_png(file.c_str(), width, height, channels, pixels.get(), width * channels)) {
        throw std::runtime_error("cannot be written");
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace thornveil::bake;
    if (argc != 2) return Usage("bake_picture PNG");
    return Run([&] { Unfilter(argv[1]); }, argv[1]);
}
