/*
 * Reads script markup into pieces of text with their commands. Cutting at both braces makes text
 * and command lists alternate, so "a{X(1)&Y}b" becomes "a" with X taking "1" and Y taking nothing,
 * then "b" without commands.
 */
#include "game/text/method_and_text_data.hpp"

#include "game/text/parsing.hpp"

namespace thornveil {

namespace {

std::pair<std::string, std::string> NameAndArgument(const std::string& command) {
    const std::size_t opening = command.find('(');
    if (opening == std::string::npos) return {command, ""};
    // Cuts at either parenthesis and keeps the first part, so whatever follows the closing one is
    // dropped.
    return {command.substr(0, opening), Split(command.substr(opening + 1), "()")[0]};
}

}  // namespace

std::vector<MethodAndTextData> MethodAndTextData::StringExtract(std::string_view str) {
    const std::vector<std::string> parts = Split(str, "{}");
    std::vector<MethodAndTextData> pieces;
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        pieces.push_back({.text = parts[i]});
        // A last part at an even index is text with no command list after it.
        if (i + 1 == parts.size()) break;
        for (const std::string& command : Split(parts[i + 1], "&")) {
            pieces.back().methods.push_back(NameAndArgument(command));
        }
    }
    return pieces;
}

}  // namespace thornveil
