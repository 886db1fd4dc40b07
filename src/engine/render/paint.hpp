#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/render/material.hpp"
#include "engine/render/rect.hpp"
#include "engine/render/texture.hpp"

namespace thornveil {

/// A corner of a quad. Four in a row go round one quad, either way; both sides show.
struct Vertex {
    Vec3 position{0};
    Vec2 uv{0};  ///< (0, 0) is the picture's top left.
    Color color;
};

/// What quads are drawn with.
struct Paint {
    std::shared_ptr<const Material> material;  ///< Null for plain blending.
    std::shared_ptr<const Texture> texture;    ///< Null for white.
    std::optional<Rect> clip;                  ///< Screen pixels.

    /// Whether quads in it whose corners are opaque hide what lies behind them, so that they need not blend.
    bool IsOpaque() const { return (!material || material->KeepsOpacity()) && (!texture || texture->IsOpaque()); }
    /// Whether one draw call can serve both.
    bool Matches(const Paint& other) const {
        return texture == other.texture && clip == other.clip &&
               (material == other.material || (material && other.material && *material == *other.material));
    }
};

/// The upright quad over `area` (y up) that shows `uv` (y down) the right way up.
inline std::array<Vertex, 4> UprightQuad(const Rect& area, const Rect& uv, Color color = kWhite) {
    return {{{{area.min, 0}, {uv.min.x, uv.max.y}, color},
             {{area.max.x, area.min.y, 0}, uv.max, color},
             {{area.max, 0}, {uv.max.x, uv.min.y}, color},
             {{area.min.x, area.max.y, 0}, uv.min, color}}};
}

inline constexpr Rect kWholeTexture{Vec2(0), Vec2(1)};

}  // namespace thornveil
