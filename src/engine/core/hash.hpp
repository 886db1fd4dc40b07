#pragma once

#include <cstdint>
#include <string_view>

namespace thornveil {

/// The number that stands for a name, the same in every build and in baked files. Only the empty name gives 0.
constexpr std::int32_t NameHash(std::string_view name) {
    if (name.empty()) return 0;
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash == 0 ? 1 : static_cast<std::int32_t>(hash);
}

}  // namespace thornveil
