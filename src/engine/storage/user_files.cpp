#include "engine/storage/user_files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "engine/core/read_file.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil {

namespace fs = std::filesystem;

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// An open file or folder. It remembers the first thing that went wrong, and does nothing after it.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (descriptor_ < 0) error_ = LastError();
    }
    ~OpenFile() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    OpenFile& Write(std::string_view content) {
        while (!error_ && !content.empty()) {
            const ssize_t written = write(descriptor_, content.data(), content.size());
            if (written >= 0) {
                content.remove_prefix(written);
            } else if (errno != EINTR) {
                error_ = LastError();
            }
        }
        return *this;
    }
    OpenFile& Sync() {
        if (!error_ && fsync(descriptor_) != 0) error_ = LastError();
        return *this;
    }
    std::error_code Error() const { return error_; }

private:
    int descriptor_;
    std::error_code error_;
};

std::error_code MakeFolderOf(const fs::path& file) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    return error;
}

}  // namespace

std::string DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "thornveil";
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : ".") / ".local/share/thornveil";
}

namespace UserFiles {

const std::string& Folder() {
    return Engine::Current().Settings().dataFolder;
}

std::string PathOf(std::string_view name) {
    return fs::path(Folder()) / name;
}

std::optional<std::string> Read(const std::string& file) {
    auto content = ReadWholeFile(file);
    std::error_code unreachable;
    if (!content && fs::exists(file, unreachable)) throw Fault("Cannot read " + file);
    return content;
}

bool Replace(const std::string& file, std::string_view content) {
    // Named after the process, so that two copies of the game never write into the same one.
    const std::string temporary = fmt::format("{}.{}.tmp", file, getpid());
    std::error_code error = MakeFolderOf(file);
    if (!error) error = OpenFile(temporary, O_WRONLY | O_CREAT | O_TRUNC).Write(content).Sync().Error();
    if (!error) fs::rename(temporary, file, error);
    if (error) {
        unlink(temporary.c_str());
        Log::Error("Cannot write {}: {}", file, error.message());
        return false;
    }
    // Makes the new name outlast a power cut. Not every file system can, and the file is in place either way.
    OpenFile(fs::path(file).parent_path(), O_RDONLY).Sync();
    return true;
}

std::error_code Append(const std::string& file, std::string_view content) {
    if (const std::error_code error = MakeFolderOf(file)) return error;
    return OpenFile(file, O_WRONLY | O_CREAT | O_APPEND).Write(content).Error();
}

void SetAside(const std::string& file, std::string_view reason) {
    std::error_code error;
    std::string aside = file + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}.damaged-{}", file, number);

    fs::rename(file, aside, error);
    if (error) return Log::Error("Cannot set the damaged {} aside: {} ({})", file, error.message(), reason);
    Log::Warning("{} is damaged and has been kept as {} ({})", file, aside, reason);
}

}  // namespace UserFiles

}  // namespace thornveil
