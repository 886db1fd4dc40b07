/*
 * Turns text into lines of words that are then consumed from left to right by a cursor in each
 * line. Split drops lines without words but still counts them, so an error's line number matches
 * the file. Word and Number report failure by throwing through Fail.
 */
#include "source_line.hpp"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace thornveil::bake {
namespace {

// The whole word has to be a number: "1.5x" stops the parse at the x and is refused, as are "nan",
// "inf" and values too large for a float.
std::optional<float> ToNumber(const std::string& word) {
    char* end = nullptr;
    const float number = std::strtof(word.c_str(), &end);
    if (*end != '\0' || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::set<std::filesystem::path>& Read() {
    static std::set<std::filesystem::path> files;
    return files;
}

}  // namespace

const std::set<std::filesystem::path>& SourceLine::FilesRead() {
    return Read();
}

std::vector<SourceLine> SourceLine::ReadFile(const std::filesystem::path& file) {
    // Recorded before the file is opened, so one that cannot be read is listed as well.
    Read().insert({file, file.parent_path()});
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    return Split(file.string(), std::string(std::istreambuf_iterator<char>(in), {}));
}

std::vector<SourceLine> SourceLine::Split(const std::string& fileName, const std::string& text) {
    std::vector<SourceLine> lines;
    std::istringstream in(text);
    std::string content;
    for (int number = 1; std::getline(in, content); ++number) {
        SourceLine line;
        line.place_ = fileName + ":" + std::to_string(number);
        // Without a "//", find gives npos and substr keeps the whole line.
        std::istringstream words(content.substr(0, content.find("//")));
        for (std::string word; words >> word;) line.words_.push_back(word);
        if (!line.AtEnd()) lines.push_back(std::move(line));
    }
    return lines;
}

bool SourceLine::AtNumber() const {
    return !AtEnd() && ToNumber(words_[next_]);
}

bool SourceLine::Take(std::string_view word) {
    if (AtEnd() || words_[next_] != word) return false;
    ++next_;
    return true;
}

std::string SourceLine::Word() {
    if (AtEnd()) Fail("something is missing after '" + words_.back() + "'");
    return words_[next_++];
}

// The word is consumed even when it turns out not to be a number; where a number is optional, ask
// AtNumber first, which leaves the cursor alone.
float SourceLine::Number() {
    const std::string word = Word();
    const std::optional<float> number = ToNumber(word);
    if (!number) Fail("expected a number, not '" + word + "'");
    return *number;
}

void SourceLine::Fail(const std::string& why) const {
    throw std::runtime_error(place_ + ": " + (entry_.empty() ? "" : entry_ + ": ") + why);
}

}  // namespace thornveil::bake
