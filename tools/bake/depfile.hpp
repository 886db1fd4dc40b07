#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace thornveil::bake {

/// Writes a depfile in make's form, which tells the build that `target` was made from `sources`, so that it is made
/// again when one of them changes, and only then.
template <class Paths>
void WriteDepfile(const std::filesystem::path& depfile, const std::filesystem::path& target, const Paths& sources) {
    const auto escaped = [](const std::filesystem::path& file) {
        std::string text;
        for (const char c : file.string()) {
            if (c == ' ' || c == '#') text += '\\';
            if (c == '$') text += '$';
            text += c;
        }
        return text;
    };
    std::ofstream out(depfile);
    out << escaped(target) << ':';
    for (const std::filesystem::path& source : sources) out << " \\\n    " << escaped(source.lexically_normal());
    if (!(out << '\n').flush()) throw std::runtime_error(depfile.string() + ": cannot be written");
}

}  // namespace thornveil::bake
