#pragma once

#include <gtest/gtest.h>

#include "engine/core/temp_folder.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil {

/// Fails the test when an error is logged that the test does not take.
class ErrorWatch {
public:
    ErrorWatch();
    ~ErrorWatch();

    /// The messages of the errors and exceptions logged since the last call.
    std::vector<std::string> Take();

private:
    std::vector<LogEntry> errors_;
    Subscription listening_;
};

/// A fresh engine with the real assets, an empty data folder and no scene.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    void RunFrames(int count, float frameSeconds = kFrame);
    void RunSeconds(float realSeconds, float frameSeconds = kFrame);

    ErrorWatch errors;
    TempFolder dataFolder;
    Engine engine{{.dataFolder = dataFolder.Path()}};
};

}  // namespace thornveil
