/*
 * Paints on a picture in memory. Line and Text work out a coverage from 0 to 1 for each pixel and
 * hand it to Blend, which drops what lies off the page. Paste copies whole rows without blending,
 * and so clips for itself.
 */
#include "playtest/sheets/page.hpp"

#include <array>

#include "engine/scene/engine.hpp"
#include "engine/ui/text/text_layout.hpp"
#include "engine/ui/text/typeface.hpp"

namespace thornveil::playtest {

Page::Page(int width, int height, Color paper) : picture_(Picture::Blank(width, height)) {
    // Blend also sets the alpha, so the page starts out opaque.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) Blend(x, y, paper, 1);
    }
}

void Page::Paste(const Page& other, int left, int top) {
    // At left = -10 a picture 100 wide skips its first 10 columns and copies 90. One wholly off to
    // the side gives a count of 0 or less, which the loop condition rejects.
    const int first = std::max(0, -left);
    const int count = std::min(other.Width(), Width() - left) - first;
    for (int y = std::max(0, -top); count > 0 && y < std::min(other.Height(), Height() - top); ++y) {
        std::copy_n(&other.picture_.bytes[other.picture_.Offset(first, y)], count * Picture::kChannels,
                    &picture_.bytes[picture_.Offset(left + first, top + y)]);
    }
}

void Page::Line(Vec2 from, Vec2 to, float thickness, Color color) {
    const glm::ivec2 low = glm::min(from, to) - thickness - 1.0f;
    const glm::ivec2 high = glm::max(from, to) + thickness + 1.0f;
    const Vec2 along = to - from;
    // Keeps a line of no length from dividing zero by zero.
    const float lengthSquared = std::max(glm::dot(along, along), 1e-6f);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 offset = Vec2(x, y) - from;
            const float distance = glm::distance(offset, along * Clamp01(glm::dot(offset, along) / lengthSquared));
            // At thickness 2 a pixel is fully covered up to 0.5 from the line, half covered at 1
            // and untouched from 1.5.
            Blend(x, y, color, Clamp01(thickness / 2 + 0.5f - distance));
        }
    }
}

float Page::Text(Vec2 pen, std::string_view text, int size, Color color) {
    const auto layout = TextLayout::Of(text, TextLayout::kNoWrap, false);
    // Letter positions and the width are multiples of the text size. Just the first line of the
    // layout is drawn.
    for (const auto& letter : layout.lines.front().letters) {
        const GlyphPicture glyph = RunState<Typeface>().Draw(letter.character, size);
        const int left = static_cast<int>(std::lround(pen.x + letter.x * static_cast<float>(size))) + glyph.left;
        const int top = static_cast<int>(pen.y) - glyph.top;
        for (int i = 0; i < glyph.width * glyph.height; ++i) {
            Blend(left + i % glyph.width, top + i / glyph.width, color, static_cast<float>(glyph.coverage[i]) / 255);
        }
    }
    return pen.x + layout.width * static_cast<float>(size);
}

void Page::Blend(int x, int y, Color color, float coverage) {
    if (coverage <= 0 || x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    std::uint8_t* pixel = &picture_.bytes[picture_.Offset(x, y)];
    // A byte of 200 under black at alpha 0.4 and coverage 0.5 moves a fifth of the way, to 160.
    for (const float channel : std::array{color.r, color.g, color.b}) {
        *pixel = static_cast<std::uint8_t>(Lerp(static_cast<float>(*pixel), channel * 255, coverage * color.a));
        ++pixel;
    }
    *pixel = 255;
}

}  // namespace thornveil::playtest
