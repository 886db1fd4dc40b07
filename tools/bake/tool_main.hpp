#pragma once

#include <exception>
#include <iostream>
#include <string_view>

namespace thornveil::bake {

/// Prints how the tool is called, and answers the exit code.
inline int Usage(std::string_view line) {
    std::cerr << "usage: " << line << '\n';
    return 2;
}

/// Runs `work` and answers the exit code: 1, with the reason on stderr, if it throws. `subject` goes before a reason
/// that would not name its file.
template <class Work>
int Run(const Work& work, std::string_view subject = {}) {
    try {
        work();
        return 0;
    } catch (const std::exception& error) {
        if (!subject.empty()) std::cerr << subject << ": ";
        std::cerr << error.what() << '\n';
        return 1;
    }
}

}  // namespace thornveil::bake
