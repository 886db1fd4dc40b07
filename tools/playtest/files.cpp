/*
 * Tests how the game's files stand being cut short or corrupted, and counts the failures.
 * KillWhileSaving kills a forked process in the middle of its saves and loads what is left.
 * StartOnFuzzedFiles lets one good session write its files, then starts the game on mangled copies
 * of them. RunFiles runs both with the same seed, adds the report on the planted files and sums
 * everything into one error count.
 */
#include "playtest/files.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/read_file.hpp"
#include "game/data/save_file.hpp"
#include "playtest/commands.hpp"
#include "playtest/planted_files.hpp"
#include "playtest/session.hpp"

namespace thornveil::playtest {

namespace {

constexpr int kLatestKillMicroseconds = 4000;
/// Three of each planted file.
constexpr int kPlantedLaunches = 30;

/// Of a different length for each level, so that a mix of two would show.
GameData SaveOf(std::uint8_t level) {
    return {.playerName = std::string(std::size_t{3000} * level, 'x'), .LevelIndex = level};
}

[[noreturn]] void SaveForever() {
    // Runs in the forked child and ends only when that is killed. The level goes 1, 2, 3, 4 and
    // back to 1, so it is never 0.
    for (std::uint8_t level = 1;; level = level % 4 + 1) Extend_A::SaveGameData(SaveOf(level));
}

std::string Mangle(std::string text, Random& random) {
    constexpr std::array kSplices{"null",        "-1",   "1e99", "99999999999999999999", "[]", "{}", "\"\"", "true",
                                  "\"\\ud800\"", "[[[[", "0.5"};
    for (int edits = random.Range(1, 5); edits > 0 && !text.empty(); --edits) {
        const auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size())));
        const std::size_t value = text.find(':', at);
        switch (random.Range(0, 8)) {
            case 0: text.resize(at); break;
            case 1: text[at] = static_cast<char>(random.Bits()); break;
            case 2: text.erase(at, random.Range(1, 30)); break;
            // In {"a":12,"b":3}, a position before the first colon turns 12 into, say, null and
            // leaves the rest alone. Without a colon further on, the edit changes nothing.
            default:
                // Mostly the file stays well formed, so that the odd value gets past the parser.
                if (value != std::string::npos)
                    text.replace(value + 1, text.find_first_of(",}", value) - value - 1, random.Pick(kSplices));
        }
    }
    return text;
}

bool ReachesAFight(const std::string& folder) {
    try {
        Session session({.unlocked = 0, .dataFolder = folder});
        session.ReachChoiceScreen();
        session.StartFight();
        // Getting to the fight is not enough: a session that logged errors on the way there counts
        // as a failure too.
        return Main_Input::control() && session.Errors() == 0;
    } catch (const Fault& fault) {
        Log::Warning("{}", fault.what());
        return false;
    }
}

}  // namespace

int KillWhileSaving(int kills, std::uint64_t seed) {
    const TempFolder folder;
    const Engine engine({.dataFolder = folder.Path()});
    // A whole save is in place before the first kill, so a child that dies before it has written
    // anything still leaves a good one to load.
    Extend_A::SaveGameData(SaveOf(1));
    Random random(seed);
    int damaged = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const pid_t saver = fork();
        if (saver < 0) throw Fault("Cannot start a process to kill");
        if (saver == 0) SaveForever();
        usleep(random.Range(0, kLatestKillMicroseconds));
        ::kill(saver, SIGKILL);
        // Makes sure the child is gone before its save is read, and leaves no zombie behind.
        waitpid(saver, nullptr, 0);

        const GameData saved = Extend_A::GetGameData();
        // Level 0 is never written, so it means that no save could be read. Otherwise the level
        // tells what the rest must be: level 3 needs a name of 9000 characters, and one of 6000
        // counts as damage.
        damaged += saved.LevelIndex == 0 || saved != SaveOf(saved.LevelIndex) ? 1 : 0;
    }
    return damaged;
}

int StartOnFuzzedFiles(int launches, std::uint64_t seed) {
    const TempFolder sound;
    // The temporary session is destroyed at the end of this statement, so its files are no longer
    // in use when they are copied below.
    Session({.unlocked = 2, .dataFolder = sound.Path()}).ReachChoiceScreen();

    Random random(seed);
    int failures = 0;
    for (int launch = 0; launch < launches; ++launch) {
        const TempFolder folder;
        for (const auto& file : std::filesystem::directory_iterator(sound.Path())) {
            std::ofstream(folder.Path() / file.path().filename())
                << Mangle(ReadWholeFile(file.path()).value_or(""), random);
        }
        failures += ReachesAFight(folder.Path()) ? 0 : 1;
    }
    return failures;
}

Report RunFiles(const Arguments& arguments) {
    const auto seed = static_cast<std::uint64_t>(arguments.Integer("--seed", 1));
    const int damaged = KillWhileSaving(arguments.Integer("--kills"), seed);
    const int failed = StartOnFuzzedFiles(arguments.Integer("--launches"), seed);
    Report planted = StartOnPlantedFiles(arguments.Integer("--planted", kPlantedLaunches), seed);
    // The planted files' own count goes into the sum and is then taken out, so that the report
    // carries only the total: 1, 2 and 3 give 6.
    const int errors = damaged + failed + planted["errors"].get<int>();
    planted.erase("errors");
    Report report{{"damaged_saves", damaged}, {"failed_launches", failed}};
    report.update(planted);
    report["errors"] = errors;
    return report;
}

}  // namespace thornveil::playtest
