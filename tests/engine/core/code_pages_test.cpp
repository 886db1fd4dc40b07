#include <gmock/gmock.h>

#include <fstream>
#include <string>

#include "engine/core/code_pages.hpp"
#include "engine/core/json.hpp"

namespace thornveil {
namespace {

/// The KiB of this process's memory that come from files, as the system counts them.
long ResidentFileKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("RssFile:")) return std::stol(line.substr(8));
    }
    return -1;
}

TEST(CodePages, AreLetGoAndComeBackWhenRunAgain) {
    const long before = ResidentFileKiB();
    ReleaseCodePages();
    const long after = ResidentFileKiB();
    EXPECT_LT(after, before * 3 / 4) << before;
    // Code of the program and of its libraries still runs.
    EXPECT_EQ(Json::Parse(R"({"a": [1, 2]})", "test")["a"][1].As<int>(), 2);
}

}  // namespace
}  // namespace thornveil
