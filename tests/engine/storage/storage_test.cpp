/*
 * Checks that stored values and files outlast launches, damage, odd file types, links and broken
 * writes. The fixture replaces the engine to stand for a new launch over the same temporary
 * folder, and the store is read on the first use of a key after that. So tests launch, plant files
 * by hand, and only then ask for a value. They look at what comes back, at what is left on disk,
 * and at the errors and notices raised.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/storage/key_values.hpp"
#include "engine/storage/user_files.hpp"
#include "support/engine_test.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;

/// Several launches over one data folder, which does not exist at first.
class StorageTest : public ::testing::Test {
protected:
    void Launch(const std::string& subfolder = "/share/thornveil") {
        // Destroys the previous engine before it builds the new one, as quitting and starting
        // again would.
        engine.emplace(EngineSettings{.dataFolder = home.Path() + subfolder});
    }
    /// A launch over a folder that some earlier one has made.
    void Relaunch() {
        Launch();
        // Planting a file by hand needs the folder, which launching alone does not promise. The
        // engine must come first, as it sets where the folder is.
        fs::create_directories(UserFiles::Folder());
    }

    static std::string Store() { return UserFiles::PathOf("KeyValues.json"); }
    /// A file outside the data folder, which nothing may write.
    std::string Outside() const { return home.Path() + "/outside"; }
    // Reads with a plain stream, so the check does not depend on the code under test.
    static std::string Text(const std::string& file) {
        std::ifstream stream(file);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    ErrorWatch errors;
    TempFolder home;
    // Declared last and so destroyed first, while the folder and the error watch still exist.
    std::optional<Engine> engine;
};

TEST_F(StorageTest, ValuesLastToTheNextLaunch) {
    Launch();
    KeyValues::SetInt("count", 1);
    KeyValues::SetInt("count", -521);
    // Holds a character beyond ASCII, a quote and a line break, which must come through JSON
    // unchanged.
    KeyValues::SetString("name", "剑\"客\n");

    Launch();
    EXPECT_EQ(KeyValues::GetInt("count"), -521);
    EXPECT_EQ(KeyValues::GetString("name"), "剑\"客\n");
    // The key exists but holds a string, so the fallback is returned.
    EXPECT_EQ(KeyValues::GetInt("name", 7), 7);
    EXPECT_FALSE(KeyValues::Has("other"));
}

TEST_F(StorageTest, EachDamagedStoreIsKeptUnderItsOwnName) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"count": 1)", ".damaged"}, {"[1]", ".damaged-2"}, {R"({"count": 1, "x": null})", ".damaged-3"}};
    for (const auto& [content, suffix] : cases) {
        Launch();
        const std::string file = UserFiles::PathOf("KeyValues.json");
        UserFiles::Replace(file, content);
        EXPECT_FALSE(KeyValues::Has("count"));
        EXPECT_EQ(UserFiles::Read(file + suffix), content);
        EXPECT_EQ(UserFiles::Read(file), std::nullopt);
    }
}

TEST_F(StorageTest, AnUnwritableFolderIsReportedAndTheValueHoldsForTheRun) {
    Launch("");
    // A plain file now stands where the next launch needs a folder, so no folder can be made below
    // it.
    UserFiles::Replace(UserFiles::PathOf("plain file"), "");
    Launch("/plain file/thornveil");
    KeyValues::SetInt("count", 3);
    EXPECT_EQ(KeyValues::GetInt("count"), 3);
    // The result is an error code, so true means that the append failed.
    EXPECT_TRUE(UserFiles::Append(UserFiles::PathOf("log"), "entry"));
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("KeyValues.json")));
    EXPECT_THAT(UserFiles::ClaimNotices(),
                ElementsAre(Field(&LogEntry::notice, "Your consent and records could not be saved: Not a directory.")));
}

TEST_F(StorageTest, OnlyARegularFileOfAFewKilobytesIsRead) {
    Relaunch();
    std::ofstream(Outside()) << R"({"count": 1})";
    // Each is kept aside whole, as it was, under a name that says why.
    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> cases{
        {".unreadable", [](const std::string& file) { mkfifo(file.c_str(), 0600); }},
        {".unreadable", [](const std::string& file) { fs::create_symlink("/dev/zero", file); }},
        {".unreadable", [this](const std::string& file) { fs::create_symlink(Outside(), file); }},
        {".unreadable", [](const std::string& file) { fs::create_directory(file); }},
        {".damaged",
         [](const std::string& file) { std::ofstream(file) << std::string(UserFiles::kLargestFile + 1, ' '); }},
    };
    for (const auto& [suffix, plant] : cases) {
        // The kept file of the case before has the same suffix and would push this one to a
        // numbered name.
        fs::remove_all(Store() + suffix);
        plant(Store());
        // Asks about the link itself, not its target, so that a link can be told from a copy of
        // what it points to.
        const auto planted = fs::symlink_status(Store()).type();
        Launch();
        EXPECT_FALSE(KeyValues::Has("count")) << suffix;
        EXPECT_FALSE(fs::exists(fs::symlink_status(Store())));
        EXPECT_EQ(fs::symlink_status(Store() + suffix).type(), planted);
        const std::vector<LogEntry> notices = UserFiles::ClaimNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_THAT(notices[0].message, HasSubstr(suffix == ".damaged" ? " is damaged " : " could not be read "));
        EXPECT_EQ(notices[0].notice,
                  "Your consent and records could not be read. The old file is kept as\n" + Store() + suffix);
    }
    EXPECT_EQ(Text(Outside()), R"({"count": 1})");
}

TEST_F(StorageTest, AStoreOfManyKeysIsReadInAMoment) {
    Relaunch();
    std::string many = R"({"count": 5)";
    for (int key = 0; key < 50'000; ++key) many += fmt::format(R"(,"key{}":{})", key, key);
    // The text is about 828 kB; the added 1 is the closing brace that goes in on writing.
    ASSERT_LT(many.size() + 1, UserFiles::kLargestFile);
    std::ofstream(Store()) << many << "}";

    const auto start = std::chrono::steady_clock::now();
    // The first use reads and parses the whole store, so this is the call being timed.
    EXPECT_EQ(KeyValues::GetInt("count"), 5);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(KeyValues::GetInt("key49999"), 49'999);
}

TEST_F(StorageTest, NoWriteGoesThroughALink) {
    Relaunch();
    std::ofstream(Outside()) << "outside";
    // The name a save of this process uses for its temporary file, so writing it carelessly would
    // land in the outside file.
    fs::create_symlink(Outside(), fmt::format("{}.{}.tmp", Store(), getpid()));
    fs::create_symlink(Outside(), UserFiles::PathOf("log"));

    KeyValues::SetInt("count", 2);
    EXPECT_EQ(UserFiles::Append(UserFiles::PathOf("log"), "entry").message(), "It is a link, which is never followed");
    EXPECT_EQ(Text(Outside()), "outside");
    Launch();
    // The save must still succeed in spite of the planted link.
    EXPECT_EQ(KeyValues::GetInt("count"), 2);
}

TEST_F(StorageTest, TheFirstReadRemovesWhatKilledSavesLeft) {
    Relaunch();
    const pid_t gone = fork();
    // Leaves at once without the cleanup of the test program, which belongs to the parent.
    if (gone == 0) _exit(0);
    // Once waited for, the child is fully gone and its number names no running process.
    waitpid(gone, nullptr, 0);
    const std::string stale = fmt::format("{}.{}.tmp", Store(), gone);
    const std::string running = fmt::format("{}.{}.tmp", Store(), getppid());
    // Only the first should go: the second carries the number of the live parent process, and the
    // third does not end in ".tmp".
    for (const std::string& file : {stale, running, Store() + ".2.tmp.damaged"}) std::ofstream(file) << "{}";

    EXPECT_FALSE(KeyValues::Has("count"));
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(Store() + ".2.tmp.damaged"));
}

TEST_F(StorageTest, AWriteThatBreaksOffHalfWayLeavesTheOldContent) {
    Launch();
    const std::string file = UserFiles::PathOf("save");
    // False is success here; the two appends together make "old".
    EXPECT_FALSE(UserFiles::Append(file, "o"));
    EXPECT_FALSE(UserFiles::Append(file, "ld"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers only the soft limit. The hard one stays, so the usual limit can be set again
    // afterwards.
    const rlimit fullDisk{100, usual.rlim_max};
    // Writing past the limit raises SIGXFSZ, which ends the process by default; ignored, it lets
    // the write fail with an error instead.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    // 200 bytes against a limit of 100, so the write breaks off partway.
    const bool replaced = UserFiles::Replace(file, std::string(200, 'n'));
    // Restored before any expectation runs, so the limit cannot touch the test's own output.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(UserFiles::Read(file), "old");
    EXPECT_EQ(errors.Take().size(), 1u);
}

}  // namespace
}  // namespace thornveil
