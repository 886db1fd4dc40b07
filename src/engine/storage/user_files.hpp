#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/fault.hpp"

namespace thornveil {

/// Where this user's files belong: `$XDG_DATA_HOME/thornveil`, or `~/.local/share/thornveil`.
std::string DefaultDataFolder();

/// The files of the per-user folder, which the first write makes. `file` is a full path, from `PathOf`.
namespace UserFiles {

const std::string& Folder();
std::string PathOf(std::string_view name);

/// Nothing when there is no such file. Throws a `Fault` when there is one and it cannot be read.
std::optional<std::string> Read(const std::string& file);

/// Replaces a file so that a kill at any moment leaves either the old content or the new. A failure is logged as an
/// error, leaves the old content and answers false.
bool Replace(const std::string& file, std::string_view content);

/// Logs nothing, because the log itself is written with it.
[[nodiscard]] std::error_code Append(const std::string& file, std::string_view content);

/// Moves a damaged file out of the way, under a name that no earlier one has, and warns of it with `reason`.
void SetAside(const std::string& file, std::string_view reason);

}  // namespace UserFiles

}  // namespace thornveil
