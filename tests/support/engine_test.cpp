/*
 * Logged errors pile up in a list, and those a test has not taken when the watch is destroyed fail
 * it; the rest steps the engine by frames.
 */
#include "support/engine_test.hpp"

namespace thornveil {

ErrorWatch::ErrorWatch()
    : listening_(Log::Stream().Subscribe([this](const LogEntry& entry) {
          if (entry.IsError()) errors_.push_back(entry);
      })) {}

ErrorWatch::~ErrorWatch() {
    if (errors_.empty()) return;
    ADD_FAILURE() << errors_.size() << " unexpected errors. The first: " << errors_[0].message << "\n"
                  << errors_[0].trace;
}

std::vector<std::string> ErrorWatch::Take() {
    std::vector<std::string> messages;
    for (const LogEntry& entry : std::exchange(errors_, {})) messages.push_back(entry.message);
    return messages;
}

void EngineTest::RunFrames(int count, float frameSeconds) {
    for (int i = 0; i < count; ++i) engine.Frame(frameSeconds);
}

void EngineTest::RunSeconds(float realSeconds, float frameSeconds) {
    // Rounded rather than cut off, so 0.3 seconds at 1/60 gives 18 frames even when the division
    // lands slightly below.
    RunFrames(static_cast<int>(std::lround(realSeconds / frameSeconds)), frameSeconds);
}

}  // namespace thornveil
