#include "playtest/arguments.hpp"

#include <gtest/gtest.h>

namespace thornveil::playtest {
namespace {

TEST(Arguments, ReadsWhatTheUsageLineAllowsAndNothingElse) {
    constexpr auto kUsage = "DIR --kills N [--heal] [--fps F]";
    const Arguments given(kUsage, {"--heal", "out", "--kills", "-3"});
    EXPECT_EQ(given.Text("DIR"), "out");
    EXPECT_EQ(given.Integer("--kills"), -3);
    EXPECT_TRUE(given.Has("--heal"));
    EXPECT_EQ(given.Number("--fps", 60), 60);

    const std::vector<std::string> faulty[] = {{"--kills", "3"},
                                               {"out"},
                                               {"out", "--kills"},
                                               {"out", "--kills", "3x"},
                                               {"out", "--kills", "3", "more"},
                                               {"out", "--kills", "3", "--fast"}};
    for (const auto& words : faulty) EXPECT_THROW(Arguments(kUsage, words).Integer("--kills"), UsageError);
}

}  // namespace
}  // namespace thornveil::playtest
