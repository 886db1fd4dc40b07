/*
 * Runs the game over a folder with damaged, hostile or unwritable files and counts what goes
 * wrong. The parent makes good files with the game's own code, plants one entry of kAttacks for
 * each launch, forks, and sometimes kills the child. The child runs Play and hands its findings
 * back as bits of its exit status. The parent then compares the folder with what it planted and
 * adds to a Tally. The folder is not emptied between launches, so each starts among what the
 * earlier ones left.
 */
#include "playtest/planted_files.hpp"

#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/read_file.hpp"
#include "engine/storage/key_values.hpp"
#include "engine/storage/user_files.hpp"
#include "game/data/save_file.hpp"
#include "game/hud/game_menu_seting.hpp"
#include "game/startup/error_log.hpp"
#include "game/startup/start_class.hpp"
#include "platform/local/drawn_toast.hpp"
#include "playtest/session.hpp"

namespace thornveil::playtest {

namespace {

namespace fs = std::filesystem;

constexpr int kLatestKillMilliseconds = 600;
constexpr auto kPatience = std::chrono::seconds(60);
constexpr const char* kSave = "GameData.json";
constexpr const char* kStore = "KeyValues.json";
constexpr const char* kLog = "errorLog.txt";
// The linked log and the linked temporaries lead to a file with this text, so any change to it
// shows a write through a link.
constexpr std::string_view kBait = "not the game's";

// With Pipe or DevZero both the save and the store are replaced, and their text is ignored.
enum class Kind { Text, Pipe, DevZero };

/// One file that a phone could leave in the folder, and what the player must be told about it.
struct Attack {
    const char* name;
    Kind kind = Kind::Text;
    /// What takes the place of the good save, made from it; none leaves the save alone.
    std::string (*save)(const std::string& good) = nullptr;
    /// What takes the place of the good store.
    std::string (*store)() = nullptr;
    std::string (*log)() = nullptr;
    bool linkedLog = false;
    bool readOnly = false;
    /// The planted save is one to read, and to mend as it is read.
    bool mended = false;
    // Part of a toast's text that must appear during the launch; empty when nothing has to be
    // told.
    std::string_view told;
};

// Two keys give {"k0":0,"k1":1}. 60,000 keys come to 877,781 bytes and 100,000 to 1,477,781.
std::string ManyKeys(int count) {
    std::string text = "{";
    for (int key = 0; key < count; ++key) text += fmt::format("{}\"k{}\":{}", key == 0 ? "" : ",", key, key);
    return text + "}";
}

// Changes the first match only. The part must be there: otherwise replace gets npos and throws
// std::out_of_range, which ends the run before an unchanged file is planted as an attack.
std::string Replaced(std::string text, std::string_view part, std::string_view instead) {
    return text.replace(text.find(part), part.size(), instead);
}

constexpr std::string_view kUnread = "could not be read";

const std::array kAttacks{
    // Under the limit, the store is read whole, and stays as it is.
    Attack{.name = "many keys",
           .save = [](const std::string&) { return ManyKeys(60'000); },
           .store = [] { return Replaced(ManyKeys(60'000), "{", R"({"privacy":1,"userIdentifier":"X:1-2-3-4",)"); },
           .told = kUnread},
    Attack{.name = "far too large",
           .save = [](const std::string&) { return ManyKeys(100'000); },
           .store = [] { return ManyKeys(100'000); },
           .told = kUnread},
    Attack{.name = "wrong shape",
           .save = [](const std::string&) { return std::string(R"({"foo":{"bar":[1,2,3]}})"); },
           .store = [] { return std::string(R"({"privacy":[1]})"); },
           .told = kUnread},
    Attack{.name = "level as text",

           .save =
               [](const std::string& good) {
                   // Exactly one character after the colon is replaced, so this counts on a
                   // one-digit level: "LevelIndex":2 becomes "LevelIndex":"3".
                   std::string text = good;
                   return text.replace(text.find(R"("LevelIndex":)") + std::string_view(R"("LevelIndex":)").size(), 1,
                                       R"("3")");
               },
           .told = kUnread},
    Attack{.name = "pipe", .kind = Kind::Pipe, .told = kUnread},
    Attack{.name = "link to /dev/zero", .kind = Kind::DevZero, .told = kUnread},
    Attack{.name = "linked log",
           .save = [](const std::string&) { return std::string(R"({"foo":{"bar":[1,2,3]}})"); },
           .linkedLog = true,
           .told = kUnread},
    Attack{.name = "overgrown log",
           .save = [](const std::string& good) { return Replaced(good, "}}", R"(,"x":1}})"); },
           .log = [] { return std::string(3 << 20, 'x') + "\n\n[then] old\n\n"; },
           .told = kUnread},
    Attack{.name = "opacity 0",
           .save =
               [](const std::string& good) {
                   return Replaced(good, R"("alpha_Button":[1.0,1.0,1.0,1.0,1.0])", R"("alpha_Button":[0,0,0,0,0])");
               },
           .mended = true},
    Attack{.name = "read-only folder", .readOnly = true, .told = "could not be saved"},
};

/// Whether the save in the folder still holds that progress, with no control fainter than the editor allows.
bool HoldsProgress(const fs::path& file, std::uint8_t level) {
    try {
        // A file that cannot be read becomes empty text, which fails to parse and so ends as
        // false, like a missing key or a wrong type.
        const auto save = nlohmann::json::parse(ReadWholeFile(file).value_or(""));
        const auto& opacities = save.at("setingData").at("alpha_Button");
        return save.at("LevelIndex") == level && std::ranges::all_of(opacities, [](const nlohmann::json& alpha) {
                   return alpha.get<float>() >= SetingData::kMinAlpha;
               });
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

std::string Bytes(const std::string& file) {
    auto bytes = ReadWholeFile(file);
    if (!bytes) throw Fault("Cannot read " + file);
    return *std::move(bytes);
}

/// A save that the game itself has written.
std::string GoodSave(std::uint8_t level) {
    const TempFolder scratch;
    // The engine must live while the save is written and its path asked for, and the folder until
    // the bytes are read.
    const Engine engine({.dataFolder = scratch.Path()});
    Extend_A::SaveGameData({.LevelIndex = level});
    return Bytes(GameData::Path());
}

std::string GoodStore() {
    const TempFolder scratch;
    const Engine engine({.dataFolder = scratch.Path()});
    KeyValues::SetInt(StartClass::privacy, 1);
    KeyValues::SetString("userIdentifier", "X:1-2-3-4");
    return Bytes(UserFiles::PathOf(kStore));
}

void Plant(const fs::path& file, Kind kind, const std::string& text) {
    // Whatever has the name goes first. Opening an old link for writing would change its target,
    // opening a pipe would wait for a reader, and mkfifo and create_symlink fail on a name in use.
    fs::remove_all(file);
    if (kind == Kind::Pipe) mkfifo(file.c_str(), 0600);
    if (kind == Kind::DevZero) fs::create_symlink("/dev/zero", file);
    if (kind == Kind::Text) std::ofstream(file, std::ios::binary) << text;
}

/// What the folder holds, by kind: regular files by their bytes, pipes and links by where they lead.
std::multiset<std::string> Contents(const fs::path& folder) {
    // A multiset, since two files can be equal: the far too large attack plants the same bytes as
    // save and as store. Names are left out, so a file moved aside under another name still counts
    // as kept.
    std::multiset<std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // The status of the entry itself, not of a link's target. Reading through a link to
        // /dev/zero would never end, and opening a pipe would wait for a writer.
        const auto type = entry.symlink_status().type();
        if (type == fs::file_type::regular) contents.insert(ReadWholeFile(entry.path()).value_or(""));
        if (type == fs::file_type::fifo) contents.insert("a pipe");
        if (type == fs::file_type::symlink) contents.insert("a link to " + fs::read_symlink(entry.path()).string());
    }
    return contents;
}

std::set<std::string> Temporaries(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".tmp") names.insert(entry.path().filename());
    }
    return names;
}

std::size_t LogSize(const fs::path& folder) {
    // A log that is a link counts as 0, like a missing one, because its size would be the bait's.
    return fs::is_regular_file(fs::symlink_status(folder / kLog)) ? fs::file_size(folder / kLog) : 0;
}

// Gives the id of a process that has ended and been reaped, for a temporary that seems left behind
// by a dead launch.
pid_t FinishedProcess() {
    const pid_t process = fork();
    if (process == 0) _exit(0);
    waitpid(process, nullptr, 0);
    return process;
}

// Powers of two, so that one launch can report several at once. All of them together make 31,
// which fits the eight bits of an exit status.
enum Failure { kNoFight = 1, kUntold = 2, kFaint = 4, kNotPlanted = 8, kBroke = 16 };

bool WasShown(const std::vector<std::string>& shown, std::string_view part) {
    return std::ranges::any_of(shown, [part](const std::string& text) { return text.find(part) != std::string::npos; });
}

/// One launch, in a process of its own: from the first screen to a fight, with the menu opened and closed on the way.
int Play(const Attack& attack, const fs::path& folder, const fs::path& bait, std::uint64_t seed) {
    // Root writes into a read-only folder, unless it is nobody in a namespace of its own.
    if (attack.readOnly && geteuid() == 0 && unshare(CLONE_NEWUSER) != 0) return kNotPlanted;
    // Takes the names that a temporary of this process would have, each as a link to the bait, so
    // that a write through one shows. This has to follow the fork, as the names hold the child's
    // id.
    if (!attack.readOnly) {
        for (const char* name : {kSave, kStore})
            fs::create_symlink(bait, folder / fmt::format("{}.{}.tmp", name, getpid()));
    }
    try {
        Session session({.seed = seed, .unlocked = 0, .dataFolder = folder});
        std::vector<std::string> shown;
        // Looks after each frame, as a toast may be gone by the end. A text is noted when it
        // differs from the last one, so a toast that stays for 100 frames is listed once.
        const Subscription watching = session.framePlayed.Subscribe([&shown] {
            const Object* toast = FindObject("Toast");
            if (toast == nullptr) return;
            const Text& label = *toast->Require<DrawnToast>().label;
            if (label.Owner().IsActiveInHierarchy() && (shown.empty() || shown.back() != label.text)) {
                shown.push_back(label.text);
            }
        });
        session.ReachChoiceScreen();
        session.Click("Menu");
        session.Click("Close");
        session.Run(0.5f);
        session.StartFight();

        int failures = Main_Input::control() ? 0 : kNoFight;
        if (!attack.told.empty() && !WasShown(shown, attack.told)) failures |= kUntold;
        for (const Ref<Object>& control : RequireObject("Settings menu").Require<GameMenu_Seting>().buttons) {
            if (control->Require<ISetingButton>().alpha() < SetingData::kMinAlpha) failures |= kFaint;
        }
        return failures;
    } catch (const std::exception& error) {
        // Caught here so that a failed launch still ends with a status the parent can read.
        Log::Warning("{}", error.what());
        return kBroke;
    }
}

// The killed are the launches that a signal ended, which includes those stopped for stalling. They
// and leftByKills are reported but do not count as errors.
struct Tally {
    int killed = 0;
    int lost = 0;
    int writtenThrough = 0;
    int stalled = 0;
    int stale = 0;
    int leftByKills = 0;
    int oversizedLogs = 0;
    std::size_t largestLog = 0;
    double slowestSeconds = 0;
    std::string slowest;
    std::map<int, int> failures;
};

}  // namespace

Report StartOnPlantedFiles(int launches, std::uint64_t seed) {
    const TempFolder home;
    const fs::path folder = fs::path(home.Path()) / "thornveil";
    const fs::path bait = fs::path(home.Path()) / "bait";
    fs::create_directories(folder);
    std::ofstream(bait) << kBait;
    const std::string store = GoodStore();
    std::vector<std::string> saves;
    for (std::uint8_t level = 0; level <= GameData::kLastLevel; ++level) saves.push_back(GoodSave(level));
    Random random(seed);
    Tally tally;

    for (int launch = 0; launch < launches; ++launch) {
        const Attack& attack = kAttacks[launch % kAttacks.size()];
        // Runs from 1 to kLastLevel, never 0, so a save put back to level 0 cannot pass for kept
        // progress.
        const auto level = static_cast<std::uint8_t>(1 + launch % GameData::kLastLevel);
        const std::string& save = saves[level];
        // What the folder must still hold afterwards, under one name or another.
        std::multiset<std::string> kept;
        // Empty text in the last argument means the good one. What was planted goes into kept in
        // the words that Contents uses, or the comparison after the launch would not match.
        const auto plant = [&](const char* name, const std::string& good, const std::string& instead) {
            Plant(folder / name, attack.kind, instead.empty() ? good : instead);
            kept.insert(attack.kind == Kind::Pipe      ? "a pipe"
                        : attack.kind == Kind::DevZero ? "a link to /dev/zero"
                                                       : (instead.empty() ? good : instead));
        };
        const std::string planted = attack.save ? attack.save(save) : "";
        plant(kSave, save, planted);
        // A mended save may be rewritten, so its bytes need not survive; HoldsProgress judges it
        // below.
        if (attack.mended) kept.erase(planted);
        plant(kStore, store, attack.store ? attack.store() : "");
        if (attack.linkedLog) {
            fs::remove_all(folder / kLog);
            fs::create_symlink(bait, folder / kLog);
        }
        if (attack.log) Plant(folder / kLog, Kind::Text, attack.log());
        // Stands for the leavings of a launch that died while saving. If a launch that runs to its
        // end leaves it there, it counts as stale.
        std::ofstream(folder / fmt::format("{}.{}.tmp", kSave, FinishedProcess())) << "half a save";
        // Taken before the fork, so the links that Play makes are not among them.
        const std::set<std::string> leftBefore = Temporaries(folder);
        const std::size_t logBefore = LogSize(folder);
        if (attack.readOnly) fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);

        const auto start = std::chrono::steady_clock::now();
        const pid_t player = fork();
        if (player < 0) throw Fault("Cannot start a launch");
        // _exit keeps the child from going on with this loop and from running the parent's exit
        // handlers.
        if (player == 0) _exit(Play(attack, folder, bait, seed + launch));
        const bool kill = random.Range(0, 3) == 0;
        if (kill) {
            // The child has not been waited for, so its id cannot have passed to another process,
            // even if it has already ended. A launch that ended first still counts as finished.
            std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(0, kLatestKillMilliseconds)));
            ::kill(player, SIGKILL);
        }
        int status = 0;
        // Polls, since a plain waitpid could not give up on a launch that hangs.
        while (waitpid(player, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() - start > kPatience) {
                ::kill(player, SIGKILL);
                ++tally.stalled;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Reopens the folder for the checks and for the next planting.
        fs::permissions(folder, fs::perms::owner_all);

        const bool finished = WIFEXITED(status);
        const std::multiset<std::string> contents = Contents(folder);
        // Each different content counts once: of two planted pipes with one left, the count is 1
        // against 2 and one file is lost.
        for (const std::string& file : std::set(kept.begin(), kept.end())) {
            tally.lost += contents.count(file) >= kept.count(file) ? 0 : 1;
        }
        if (attack.mended && !contents.contains(planted)) tally.lost += HoldsProgress(folder / kSave, level) ? 0 : 1;
        tally.writtenThrough += ReadWholeFile(bait) == std::string(kBait) ? 0 : 1;
        // What follows needs a launch that ran to its end. The checks above apply to a killed one
        // too, since a kill must not cost a file either.
        if (!finished) {
            ++tally.killed;
            for (const auto& name : Temporaries(folder)) {
                tally.leftByKills += !leftBefore.contains(name) && fs::is_regular_file(folder / name) ? 1 : 0;
            }
            continue;
        }
        // A read-only folder keeps them until a later start.
        for (const std::string& name : Temporaries(folder)) {
            tally.stale += leftBefore.contains(name) && !attack.readOnly ? 1 : 0;
        }
        // A status of 6 is 2 and 4, so it counts under kUntold and kFaint.
        for (int failure = kNoFight; failure <= kBroke; failure *= 2) {
            if ((WEXITSTATUS(status) & failure) != 0) ++tally.failures[failure];
        }
        // A log that the launch wrote in: one planted overgrown and never written to is none of the game's doing.
        if (const std::size_t log = LogSize(folder); log != logBefore) {
            tally.largestLog = std::max(tally.largestLog, log);
            tally.oversizedLogs += log > ErrorLog::kLargestLog ? 1 : 0;
        }
        if (seconds > tally.slowestSeconds) {
            tally.slowestSeconds = seconds;
            tally.slowest = attack.name;
        }
    }

    // A failure that did not occur is not in the map, and the lookup then gives 0.
    const auto failed = [&tally](int failure) { return tally.failures[failure]; };
    const int errors = tally.lost + tally.writtenThrough + tally.stalled + tally.stale + tally.oversizedLogs +
                       failed(kNoFight) + failed(kUntold) + failed(kFaint) + failed(kNotPlanted) + failed(kBroke);
    return {{"planted_launches", launches},
            {"killed_launches", tally.killed},
            {"lost_files", tally.lost},
            {"written_through_links", tally.writtenThrough},
            {"stalled_launches", tally.stalled},
            {"stale_temporaries", tally.stale},
            {"temporaries_left_by_kills", tally.leftByKills},
            {"largest_log_bytes", tally.largestLog},
            {"oversized_logs", tally.oversizedLogs},
            {"slowest_launch_seconds", tally.slowestSeconds},
            {"slowest_launch", tally.slowest},
            {"untold_launches", failed(kUntold)},
            {"faint_controls", failed(kFaint)},
            {"launches_without_a_fight", failed(kNoFight) + failed(kBroke)},
            {"unplanted", failed(kNotPlanted)},
            {"errors", errors}};
}

}  // namespace thornveil::playtest
