#pragma once

#include <string>

#include "engine/core/temp_folder.hpp"
#include "game/text/console.hpp"

namespace thornveil::playtest {

/// A bare scene with the real bubble and console, on a clock so fast that nearly every wait is one frame.
class TextTrial {
public:
    TextTrial();

    /// Gives a text to the console line by line, and plays it as a script in each of the three forms of dialogue.
    /// Returns what went wrong, or nothing.
    std::string Try(const std::string& text);

private:
    void TypeIntoConsole(const std::string& text);

    TempFolder dataFolder_;
    Engine engine_{{.dataFolder = dataFolder_.Path()}};
    Ref<Console> console_;
};

}  // namespace thornveil::playtest
