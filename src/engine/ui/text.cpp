/*
 * Measures text and paints it letter by letter from a layout in ems, which is scaled by the font
 * size only where units are needed. Measuring and painting share one cached layout, remade when
 * the text or the wrapping width changes.
 */
#include "engine/ui/text.hpp"

#include "engine/scene/engine.hpp"
#include "engine/ui/painter.hpp"
#include "engine/ui/text/glyph_atlas.hpp"

namespace thornveil {

namespace {

constexpr float kBaselineBelowMiddle = 0.35f;  // ems
const Vec2 kShadowOffset{0.03f, -0.05f};       // ems
constexpr float kWrapSlack = 0.001f;           // ems, so that a rectangle sized to its text does not wrap it

}  // namespace

const TextLayout& Text::Layout(float width) const {
    const float ems = wraps ? std::max(width / fontSize, 0.0f) + kWrapSlack : TextLayout::kNoWrap;
    // The width in ems is not below zero, so the initial `laidOutWidth_` of -1 cannot match and
    // the first call lays the text out.
    if (ems != laidOutWidth_ || text != laidOutText_) {
        layout_ = TextLayout::Of(text, ems, richText);
        laidOutText_ = text;
        laidOutWidth_ = ems;
    }
    return layout_;
}

float Text::PreferredWidth() const {
    // A wrapping text is measured apart from the cache, so that asking for its width does not
    // throw away the lines wrapped for the rectangle.
    return (wraps ? TextLayout::Of(text, TextLayout::kNoWrap, richText).width : Layout(0).width) * fontSize;
}

float Text::PreferredHeight() const {
    return static_cast<float>(Layout(Rectangle().Size().x).lines.size()) * lineSpacing * fontSize;
}

void Text::Paint(Painter& painter, const Rect& area) const {
    if (shadow.a > 0) {
        const Vec2 offset = kShadowOffset * fontSize;
        PaintLetters(painter, {area.min + offset, area.max + offset}, true);
    }
    PaintLetters(painter, area, false);
}

void Text::PaintLetters(Painter& painter, const Rect& area, bool asShadow) const {
    const TextLayout& layout = Layout(area.Size().x);
    const float density = painter.PixelsPerUnit();
    const int pixelsPerEm =
        std::clamp(static_cast<int>(std::lround(fontSize * density)), 4, GlyphAtlas::kLargestPixelsPerEm);
    // Glyphs drawn at exactly their own pixels stay crisp; the largest have to be stretched.
    const float em =
        pixelsPerEm < GlyphAtlas::kLargestPixelsPerEm ? static_cast<float>(pixelsPerEm) / density : fontSize;

    const float lineHeight = lineSpacing * fontSize;
    const float height = static_cast<float>(layout.lines.size()) * lineHeight;
    // The first line is the top one. Two lines at size 10 and spacing 2, centred in an area from 0
    // to 100, start at 30 + 40 - 10 - 3.5 = 56.5, and the next baseline is 36.5.
    float baseline =
        area.min.y + (area.Size().y - height) * alignment.y + height - lineHeight / 2 - kBaselineBelowMiddle * fontSize;
    auto& atlas = RunState<GlyphAtlas>();
    for (const TextLayout::Line& line : layout.lines) {
        const float left = area.min.x + (area.Size().x - line.width * fontSize) * alignment.x;
        for (const TextLayout::Letter& letter : line.letters) {
            // Used up before the next `Find`, which may clear the map that this reference points
            // into.
            const GlyphAtlas::Glyph& glyph = atlas.Find(letter.character, pixelsPerEm);
            const Vec2 pen = painter.Snap({left + letter.x * fontSize, baseline});
            const Color ink = asShadow ? shadow : letter.color.value_or(color.WithAlpha(1));
            painter.Quad(glyph.texture, {pen + glyph.area.min * em, pen + glyph.area.max * em}, glyph.uv,
                         ink.WithAlpha(ink.a * color.a));
        }
        baseline -= lineHeight;
    }
}

}  // namespace thornveil
