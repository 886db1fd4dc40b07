#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace thornveil::bake {

/// One line of a plain-text source, read word by word. Its errors name the file, the line and the entry.
class SourceLine {
public:
    /// The lines of a file that hold any word. "//" starts a comment.
    static std::vector<SourceLine> ReadFile(const std::filesystem::path& file);
    /// Every file read so far, and the folders they are in (a file added to one may change what is read).
    static const std::set<std::filesystem::path>& FilesRead();
    static std::vector<SourceLine> Split(const std::string& fileName, const std::string& text);

    bool AtEnd() const { return next_ == words_.size(); }
    bool AtNumber() const;

    /// Takes the next word if it is this one.
    bool Take(std::string_view word);
    std::string Word();
    float Number();

    /// Names what this line is a part of, for its errors.
    void SetEntry(std::string entry) { entry_ = std::move(entry); }
    [[noreturn]] void Fail(const std::string& why) const;

private:
    std::string place_;
    std::string entry_;
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

}  // namespace thornveil::bake
