/*
 * Feeds every fuzz input to one long-lived trial, and aborts with the problem printed when it
 * reports one.
 */
#include <cstdint>
#include <cstdlib>

#include "playtest/text_trial.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static thornveil::playtest::TextTrial trial;
    const std::string problem = trial.Try({data, data + size});
    if (problem.empty()) return 0;
    fmt::print(stderr, "{}\n", problem);
    std::abort();
}
