#pragma once

#include "engine/render/sprite.hpp"
#include "engine/ui/graphic.hpp"

namespace thornveil {

/// A sprite stretched over its rectangle, in nine slices when it has a border. With no sprite it is a flat colour.
class Image final : public Graphic {
public:
    Sprite sprite;
    /// How many pixels of the border go to one unit.
    float pixelsPerUnitMultiplier = 1;
    bool keepsShape = false;  ///< It is fitted into the rectangle instead of stretched.

    explicit Image(Sprite shown = {}, Color tint = kWhite) : sprite(std::move(shown)) { color = tint; }

    void Paint(Painter& painter, const Rect& area) const override;

private:
    void PaintSlices(Painter& painter, const Rect& area) const;
};

}  // namespace thornveil
