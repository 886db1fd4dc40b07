/*
 * Checks that command-line words are read by the rules of a usage line, and that words breaking
 * them end in a UsageError.
 */
#include "playtest/arguments.hpp"

#include <gtest/gtest.h>

namespace thornveil::playtest {
namespace {

TEST(Arguments, ReadsWhatTheUsageLineAllowsAndNothingElse) {
    constexpr auto kUsage = "DIR --kills N [--heal] [--fps F]";
    // The option order differs from the usage line, and -3 has to be taken as the value of
    // --kills, not as an option.
    const Arguments given(kUsage, {"--heal", "out", "--kills", "-3"});
    EXPECT_EQ(given.Text("DIR"), "out");
    EXPECT_EQ(given.Integer("--kills"), -3);
    EXPECT_TRUE(given.Has("--heal"));
    // --fps was not given, so the fallback of 60 comes back.
    EXPECT_EQ(given.Number("--fps", 60), 60);

    const std::vector<std::string> faulty[] = {{"--kills", "3"},
                                               {"out"},
                                               {"out", "--kills"},
                                               {"out", "--kills", "3x"},
                                               {"out", "--kills", "3", "more"},
                                               {"out", "--kills", "3", "--fast"}};
    // Building and reading share one expression, so the error may come from either step.
    for (const auto& words : faulty) EXPECT_THROW(Arguments(kUsage, words).Integer("--kills"), UsageError);
}

TEST(Arguments, ReadsASizeOnlyWhenBothSidesAreWholeAndPositive) {
    constexpr auto kUsage = "[--size WxH]";
    EXPECT_EQ(Arguments(kUsage, {}).Size("--size", "1280x720"), (std::array{1280, 720}));
    EXPECT_EQ(Arguments(kUsage, {"--size", "720x1280"}).Size("--size", "1x1"), (std::array{720, 1280}));
    // Each entry spoils one thing: a side is missing, zero, negative or fractional, or a third
    // number follows.
    for (const char* faulty : {"720", "720x", "x720", "0x720", "720x-1", "72.5x40", "720x1280x3"}) {
        EXPECT_THROW(Arguments(kUsage, {"--size", faulty}).Size("--size", "1x1"), UsageError) << faulty;
    }
}

}  // namespace
}  // namespace thornveil::playtest
