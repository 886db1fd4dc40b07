#pragma once

#include "engine/render/paint.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace thornveil {

/// Shows a sprite in its object's x-y plane; a negative scale flips it. Clear parts of the picture cost nothing.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color = kWhite;

    explicit SpriteRenderer(Sprite shown = {}) : sprite(std::move(shown)) {}

protected:
    bool Submit(DrawList& list) override;
};

}  // namespace thornveil
