#include "engine/storage/user_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "engine/scene/engine.hpp"

namespace thornveil {

namespace fs = std::filesystem;

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// The failures that the system has no fitting words for.
enum class Refusal { NotRegular = 1, Link };

class RefusalCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "user files"; }
    std::string message(int code) const override {
        return static_cast<Refusal>(code) == Refusal::Link ? "It is a link, which is never followed"
                                                           : "It is not a regular file";
    }
};

std::error_code Refused(Refusal refusal) {
    static const RefusalCategory category;
    return {static_cast<int>(refusal), category};
}

/// An open regular file, or a folder when `O_DIRECTORY` asks for one. It remembers the first thing that went wrong, and
/// does nothing after it.
class OpenFile {
public:
    /// A file is never reached through a link, and a pipe or a device is refused before anyone waits for it.
    OpenFile(const fs::path& path, int flags)
        : descriptor_(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK | ((flags & O_DIRECTORY) != 0 ? 0 : O_NOFOLLOW),
                           0666)) {
        struct stat status{};
        if (descriptor_ < 0) {
            error_ = errno == ELOOP ? Refused(Refusal::Link) : LastError();
        } else if (fstat(descriptor_, &status) != 0) {
            error_ = LastError();
        } else if (!S_ISREG(status.st_mode) && !((flags & O_DIRECTORY) != 0 && S_ISDIR(status.st_mode))) {
            error_ = Refused(Refusal::NotRegular);
        } else {
            size_ = static_cast<std::size_t>(status.st_size);
        }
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
    /// Up to `limit` bytes from `offset` on; fewer only at the end of the file.
    std::string Read(std::size_t offset, std::size_t limit) {
        std::string content(std::min(limit, size_ > offset ? size_ - offset + 1 : 1), '\0');
        std::size_t filled = 0;
        while (!error_ && filled < limit) {
            if (filled == content.size()) content.resize(std::min(limit, 2 * content.size()));
            const ssize_t count = pread(descriptor_, content.data() + filled, content.size() - filled,
                                        static_cast<off_t>(offset + filled));
            if (count == 0) break;
            if (count > 0) {
                filled += static_cast<std::size_t>(count);
            } else if (errno != EINTR) {
                error_ = LastError();
            }
        }
        content.resize(filled);
        return content;
    }
    OpenFile& Sync() {
        if (!error_ && fsync(descriptor_) != 0) error_ = LastError();
        return *this;
    }
    std::error_code Error() const { return error_; }
    bool Missing() const {
        return error_ == std::errc::no_such_file_or_directory || error_ == std::errc::not_a_directory;
    }
    std::size_t Size() const { return size_; }

private:
    int descriptor_;
    std::error_code error_;
    std::size_t size_ = 0;
};

std::error_code MakeFolderOf(const fs::path& file) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    return error;
}

/// Named after the process, so that two copies of the game never write into the same one.
std::string TemporaryOf(const std::string& file) {
    return fmt::format("{}.{}.tmp", file, getpid());
}

bool IsRunning(pid_t process) {
    return kill(process, 0) == 0 || errno == EPERM;
}

/// Takes away what a save that was killed before its rename left, unless the process is still at it.
struct SweptFolder {
    SweptFolder() {
        static const std::regex kTemporary(R"(.+\.([0-9]{1,9})\.tmp)");
        // A folder that changes under the sweep keeps the rest for another start.
        std::error_code error;
        for (fs::directory_iterator entry(UserFiles::Folder(), error), end; !error && entry != end;
             entry.increment(error)) {
            const std::string name = entry->path().filename();
            std::smatch match;
            if (std::regex_match(name, match, kTemporary) && !IsRunning(std::stoi(match[1]))) {
                unlink(entry->path().c_str());
            }
        }
    }
};

void Sweep() {
    RunState<SweptFolder>();
}

struct Notices {
    bool claimed = false;
    std::vector<LogEntry> kept;
};

void Notify(LogLevel level, std::string message, std::string notice) {
    LogEntry entry = Log::Notify(level, std::move(message), std::move(notice));
    if (Notices& notices = RunState<Notices>(); !notices.claimed) notices.kept.push_back(std::move(entry));
}

std::string FreeNameBeside(const std::string& file, std::string_view kind) {
    std::error_code error;
    std::string aside = fmt::format("{}.{}", file, kind);
    for (int number = 2; fs::exists(fs::symlink_status(aside, error)); ++number) {
        aside = fmt::format("{}.{}-{}", file, kind, number);
    }
    return aside;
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
    Sweep();
    OpenFile opened(file, O_RDONLY);
    if (opened.Missing()) return std::nullopt;
    if (opened.Size() > kLargestFile) {
        throw Fault(fmt::format("{} holds {} bytes, far more than the game writes", file, opened.Size()));
    }
    std::string content = opened.Read(0, kLargestFile + 1);
    if (opened.Error()) throw Unreadable(fmt::format("{} cannot be read: {}", file, opened.Error().message()));
    // It may have grown since it was measured.
    if (content.size() > kLargestFile) throw Fault(fmt::format("{} is far larger than the game writes", file));
    return content;
}

std::string ReadEnd(const std::string& file, std::size_t bytes) {
    Sweep();
    OpenFile opened(file, O_RDONLY);
    if (opened.Missing()) return {};
    std::string content = opened.Read(opened.Size() - std::min(bytes, opened.Size()), bytes);
    if (opened.Error()) throw Unreadable(fmt::format("{} cannot be read: {}", file, opened.Error().message()));
    return content;
}

std::error_code Write(const std::string& file, std::string_view content) {
    Sweep();
    const std::string temporary = TemporaryOf(file);
    if (std::error_code error = MakeFolderOf(file)) return error;
    // Whatever lies in its way, left by an earlier process of the same number or planted, is removed and not used.
    unlink(temporary.c_str());
    std::error_code error = OpenFile(temporary, O_WRONLY | O_CREAT | O_EXCL).Write(content).Sync().Error();
    if (!error) fs::rename(temporary, file, error);
    if (error) {
        unlink(temporary.c_str());
        return error;
    }
    // Makes the new name outlast a power cut. Not every file system can, and the file is in place either way.
    OpenFile(fs::path(file).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
    return {};
}

bool Replace(const std::string& file, std::string_view content, std::string_view whose) {
    const std::error_code error = Write(file, content);
    if (error) {
        Notify(LogLevel::Error, fmt::format("Cannot write {}: {}", file, error.message()),
               fmt::format("{} could not be saved: {}.", whose, error.message()));
    }
    return !error;
}

std::error_code Append(const std::string& file, std::string_view content) {
    Sweep();
    if (const std::error_code error = MakeFolderOf(file)) return error;
    return OpenFile(file, O_WRONLY | O_CREAT | O_APPEND).Write(content).Error();
}

void SetAside(const std::string& file, const std::exception& why, std::string_view whose) {
    const bool unreadable = dynamic_cast<const Unreadable*>(&why) != nullptr;
    const std::string aside = FreeNameBeside(file, unreadable ? "unreadable" : "damaged");
    std::error_code error;
    fs::rename(file, aside, error);
    if (error) {
        return Notify(LogLevel::Error, fmt::format("Cannot set {} aside: {} ({})", file, error.message(), why.what()),
                      fmt::format("{} could not be read, nor its file moved aside: {}.", whose, error.message()));
    }
    Notify(LogLevel::Warning,
           fmt::format("{} {} and has been kept as {} ({})", file, unreadable ? "could not be read" : "is damaged",
                       aside, why.what()),
           fmt::format("{} could not be read. The old file is kept as\n{}", whose, aside));
}

std::vector<LogEntry> ClaimNotices() {
    Notices& notices = RunState<Notices>();
    notices.claimed = true;
    return std::exchange(notices.kept, {});
}

}  // namespace UserFiles

}  // namespace thornveil
