#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/fault.hpp"
#include "engine/core/log.hpp"

namespace thornveil {

/// Where this user's files belong: `$XDG_DATA_HOME/thornveil`, or `~/.local/share/thornveil`.
std::string DefaultDataFolder();

/// The files of the per-user folder, which the first write makes. `file` is a full path, from `PathOf`.
///
/// Only regular files are read or written: never through a link, so never outside the folder. The first of these
/// calls in a run removes the temporary files that a process killed in the middle of a save left behind.
namespace UserFiles {

/// No file that the game writes comes near this size; a larger one is not read.
constexpr std::size_t kLargestFile = std::size_t{1} << 20;

/// A file that is there but cannot be read: a link, a device, a pipe, or one that is not permitted. What it holds
/// may well be whole.
class Unreadable : public Fault {
public:
    using Fault::Fault;
};

const std::string& Folder();
std::string PathOf(std::string_view name);

/// Nothing when there is no such file. Throws `Unreadable`, or a `Fault` for a file larger than `kLargestFile`.
std::optional<std::string> Read(const std::string& file);
/// At most the last `bytes` of a file, and nothing when there is none. Throws `Unreadable`.
std::string ReadEnd(const std::string& file, std::size_t bytes);

/// Replaces a file so that a kill at any moment leaves either the old content or the new. Logs nothing.
[[nodiscard]] std::error_code Write(const std::string& file, std::string_view content);
/// The same, but a failure is logged as an error, and the player is told that `whose` (say "Your progress") could
/// not be saved. The old content stays. Answers whether it worked.
bool Replace(const std::string& file, std::string_view content, std::string_view whose = "Your data");

/// Logs nothing, because the log itself is written with it.
[[nodiscard]] std::error_code Append(const std::string& file, std::string_view content);

/// Moves a file that could not be read, or whose content `why` rejects, out of the way under a name that no earlier
/// one has, so that the next save does not destroy it. The player is told that `whose` could not be read, and where
/// the file is kept.
void SetAside(const std::string& file, const std::exception& why, std::string_view whose);

/// What the player has been told about the files so far in the run, for whoever shows it: the first files are read
/// before anyone listens. From the first call on, nothing more is kept.
std::vector<LogEntry> ClaimNotices();

}  // namespace UserFiles

}  // namespace thornveil
