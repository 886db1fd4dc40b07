/*
 * Runs each playtest tool for a few rounds and turns what it returns into expectations.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "playtest/files.hpp"
#include "playtest/monkey.hpp"
#include "playtest/planted_files.hpp"

// Short seeded slices of the long runs that `playtest` makes.

namespace thornveil::playtest {
namespace {

TEST(Soak, AKillWhileSavingLeavesAWholeSave) {
    EXPECT_EQ(KillWhileSaving(40, 1), 0);
}

TEST(Soak, MangledFilesNeverKeepTheGameFromStarting) {
    EXPECT_EQ(StartOnFuzzedFiles(8, 1), 0);
}

TEST(Soak, EveryPlantedFileIsKeptOrToldAndNothingIsWrittenThroughALink) {
    const Report report = StartOnPlantedFiles(10, 1);
    // The whole report is printed on failure, because the count alone does not tell what went
    // wrong.
    EXPECT_EQ(report["errors"], 0) << report.dump();
}

TEST(Soak, AMonkeyGetsIntoAFightAndBreaksNothing) {
    const MonkeyRecord record = LetMonkeyLoose(3, 1);
    EXPECT_EQ(record.errors, 0);
    EXPECT_EQ(record.stalls, 0);
    // Other screens may turn up as well; these three must be among them.
    EXPECT_THAT(record.screens, testing::IsSupersetOf({"choice", "fight", "settings"}));
}

}  // namespace
}  // namespace thornveil::playtest
