#pragma once

#include <optional>
#include <string>

namespace thornveil {

/// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& file);

}  // namespace thornveil
