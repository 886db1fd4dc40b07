#pragma once

#include <string>

#include "engine/ui/graphic.hpp"
#include "engine/ui/text/text_layout.hpp"

namespace thornveil {

/// UTF-8 text in its rectangle. What does not fit overflows it.
class Text final : public Graphic {
public:
    std::string text;
    float fontSize = 36;   ///< Units to the em.
    Vec2 alignment{0.5f};  ///< (0, 1) is top left, (1, 0) bottom right.
    float lineSpacing = 1.3f;
    bool wraps = false;     ///< At the rectangle's width.
    bool richText = true;   ///< Reads colour tags. Switch it off for what a player has typed.
    Color shadow = kClear;  ///< Drawn just below, to lift the text off a pale scene.

    explicit Text(std::string shown = {}) : text(std::move(shown)) {}

    /// The width of the longest line if nothing wrapped.
    float PreferredWidth() const;
    /// The height of all its lines at the rectangle's present width.
    float PreferredHeight() const;

    void Paint(Painter& painter, const Rect& area) const override;

private:
    const TextLayout& Layout(float width) const;
    void PaintLetters(Painter& painter, const Rect& area, bool asShadow) const;

    mutable TextLayout layout_;
    mutable std::string laidOutText_;
    mutable float laidOutWidth_ = -1;
};

}  // namespace thornveil
