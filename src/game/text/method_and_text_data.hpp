#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace thornveil {

/// One piece of the markup text{Cmd(arg)&Cmd(arg)}text: plain text, and the commands that run after it.
struct MethodAndTextData {
    std::vector<std::pair<std::string, std::string>> methods;  ///< Name and argument.
    std::string text;

    /// At least one piece. Nothing is trimmed, and a command without parentheses has an empty argument.
    static std::vector<MethodAndTextData> StringExtract(std::string_view str);
    bool operator==(const MethodAndTextData&) const = default;
};

}  // namespace thornveil
