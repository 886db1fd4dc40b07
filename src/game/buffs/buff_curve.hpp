#pragma once

#include <string>

namespace thornveil {

/// One of a buff's values by level: a curve of the global settings, and the ways in which a card writes it.
struct BuffCurve {
    const char* key;

    float At(int level) const;

    /// Truncated toward zero, as `Whole` is.
    int Percent(int level) const { return static_cast<int>(At(level) * 100); }
    int Whole(int level) const { return static_cast<int>(At(level)); }
    /// A percentage rounded to one decimal place, halves to even.
    std::string FinePercent(int level) const;
    /// With no trailing zeros.
    std::string Decimal(int level) const;
};

}  // namespace thornveil
