#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/storage/key_values.hpp"
#include "engine/storage/user_files.hpp"
#include "support/engine_test.hpp"

namespace thornveil {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Several launches over one data folder, which does not exist at first.
class StorageTest : public ::testing::Test {
protected:
    void Launch(const std::string& subfolder = "/share/thornveil") {
        engine.emplace(EngineSettings{.dataFolder = home.Path() + subfolder});
    }

    ErrorWatch errors;
    TempFolder home;
    std::optional<Engine> engine;
};

TEST_F(StorageTest, ValuesLastToTheNextLaunch) {
    Launch();
    KeyValues::SetInt("count", 1);
    KeyValues::SetInt("count", -521);
    KeyValues::SetString("name", "剑\"客\n");

    Launch();
    EXPECT_EQ(KeyValues::GetInt("count"), -521);
    EXPECT_EQ(KeyValues::GetString("name"), "剑\"客\n");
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
    UserFiles::Replace(UserFiles::PathOf("plain file"), "");
    Launch("/plain file/thornveil");
    KeyValues::SetInt("count", 3);
    EXPECT_EQ(KeyValues::GetInt("count"), 3);
    EXPECT_TRUE(UserFiles::Append(UserFiles::PathOf("log"), "entry"));
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("KeyValues.json")));
}

TEST_F(StorageTest, AWriteThatBreaksOffHalfWayLeavesTheOldContent) {
    Launch();
    const std::string file = UserFiles::PathOf("save");
    EXPECT_FALSE(UserFiles::Append(file, "o"));
    EXPECT_FALSE(UserFiles::Append(file, "ld"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk{100, usual.rlim_max};
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool replaced = UserFiles::Replace(file, std::string(200, 'n'));
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(UserFiles::Read(file), "old");
    EXPECT_EQ(errors.Take().size(), 1u);
}

}  // namespace
}  // namespace thornveil
