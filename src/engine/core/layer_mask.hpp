#pragma once

#include <cstdint>

namespace thornveil {

/// A set of the 32 layers that objects live on.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
    static constexpr LayerMask All() { return {~0u}; }

    constexpr bool Has(int layer) const { return ((bits >> layer) & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace thornveil
