#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"

namespace thornveil {

/// A text broken into lines. Lengths are in ems.
struct TextLayout {
    static constexpr float kNoWrap = std::numeric_limits<float>::infinity();

    struct Letter {
        char32_t character = 0;
        std::optional<Color> color;  ///< Set inside a colour tag.
        float x = 0;                 ///< From the start of its line.
    };
    struct Line {
        std::vector<Letter> letters;
        float width = 0;
    };

    /// Wraps Latin between words and Chinese between characters, and keeps punctuation with its word. With `readTags`,
    /// "<color=red>" or "<color=#rrggbb>" tints up to "</color>"; any other tag is ordinary text.
    static TextLayout Of(std::string_view text, float maxWidth, bool readTags);

    std::vector<Line> lines;  ///< At least one.
    float width = 0;          ///< Of the longest.
};

}  // namespace thornveil
