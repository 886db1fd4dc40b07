/*
 * Cuts a sprite into pieces, works out where each falls in the rectangle, and leaves transform,
 * tint and batching to the painter. A sprite with a border takes the nine-slice path, where
 * keepsShape plays no part.
 */
#include "engine/ui/image.hpp"

#include "engine/ui/painter.hpp"

namespace thornveil {

void Image::Paint(Painter& painter, const Rect& area) const {
    if (!sprite) return painter.Quad(nullptr, area, kWholeTexture, color);
    if (sprite.border != Sprite::Border()) return PaintSlices(painter, area);

    const Vec2 fit = area.Size() / sprite.PixelSize();
    // The smaller ratio fits both ways: a 100 by 50 sprite in a 200 by 200 area is shown 200 by
    // 100, centred.
    const Vec2 half = (keepsShape ? sprite.PixelSize() * std::min(fit.x, fit.y) : area.Size()) / 2.0f;
    const Rect shown{area.Centre() - half, area.Centre() + half};
    // Only what has something to see; the sprite's pixels run down where the screen's run up.
    sprite.texture->ForEachVisiblePart(sprite.rect, [&](const Rect& part, const Rect& uv) {
        // Fractions of the sprite, so a part keeps its place at any size. A part from 0 to 0.25 in
        // y lands between 0.75 and 1 of the shown height.
        const Vec2 from = (part.min - sprite.rect.min) / sprite.PixelSize();
        const Vec2 to = (part.max - sprite.rect.min) / sprite.PixelSize();
        const Rect piece{{glm::mix(shown.min.x, shown.max.x, from.x), glm::mix(shown.max.y, shown.min.y, to.y)},
                         {glm::mix(shown.min.x, shown.max.x, to.x), glm::mix(shown.max.y, shown.min.y, from.y)}};
        painter.Quad(sprite.texture, piece, uv, color);
    });
}

void Image::PaintSlices(Painter& painter, const Rect& area) const {
    const Vec2 low(sprite.border.left, sprite.border.bottom);
    const Vec2 high(sprite.border.right, sprite.border.top);
    // Borders that would overlap shrink to meet.
    const Vec2 unitsPerPixel = glm::min(Vec2(1 / pixelsPerUnitMultiplier), area.Size() / glm::max(low + high, 1.0f));
    // Each axis shrinks by itself: borders of 30 and 30 pixels in a width of 40 scale by 2/3 and
    // meet at 20.
    const std::array cuts{area.min, area.min + low * unitsPerPixel, area.max - high * unitsPerPixel, area.max};

    // The same cuts in the sprite's pixels, whose y runs down.
    const Rect& pixels = sprite.rect;
    const std::array across{pixels.min.x, pixels.min.x + low.x, pixels.max.x - high.x, pixels.max.x};
    const std::array up{pixels.max.y, pixels.max.y - low.y, pixels.min.y + high.y, pixels.min.y};

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect slice{{across[x], up[y + 1]}, {across[x + 1], up[y]}};
            painter.Quad(sprite.texture, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                         sprite.texture->UvOf(slice), color);
        }
    }
}

}  // namespace thornveil
