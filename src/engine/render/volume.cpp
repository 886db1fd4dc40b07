#include "engine/render/volume.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/resources.hpp"

namespace thornveil {
namespace {

/// Just past the corners, as a share of the way to the edges.
constexpr float kOuterRadius = 1.43f;
/// Bands that step round the clear middle, so that little of it is drawn for nothing.
constexpr int kBands = 8;

/// The screen less the bands inside the ellipse where the darkening starts, from -1 to 1 across the screen.
std::vector<Rect> DarkenedAreas(float start) {
    const Rect screen{Vec2(-1), Vec2(1)};
    std::vector<Rect> areas;
    const auto add = [&](const Rect& area) {
        if (const Rect shown = area.Intersection(screen); !shown.IsEmpty()) areas.push_back(shown);
    };
    add({{-1, start}, {1, 1}});
    add({{-1, -1}, {1, -start}});
    for (int band = 0; band < kBands; ++band) {
        const float low = start * (2 * static_cast<float>(band) / kBands - 1);
        const float high = start * (2 * static_cast<float>(band + 1) / kBands - 1);
        const float farthest = std::max(std::abs(low), std::abs(high)) / start;
        const float clear = start * std::sqrt(std::max(1 - farthest * farthest, 0.0f));
        add({{-1, low}, {-clear, high}});
        add({{clear, low}, {1, high}});
    }
    return areas;
}

}  // namespace

void Volume::Submit(DrawList& list) const {
    if (!material_) material_ = Resources::Load<Material>("Material/Vignette")->Clone();
    material_->SetFloat("_Start", vignetteStart);
    material_->SetFloat("_End", kOuterRadius);

    // One pass works the darkening out for each pixel, over big quads that leave out most of the clear middle.
    const Vec2 half = Screen::Size() * 0.5f;
    std::vector<Vertex> quads;
    for (const Rect& area : DarkenedAreas(vignetteStart)) {
        for (Vertex corner : UprightQuad({half + half * area.min, half + half * area.max}, {}, vignetteColor)) {
            corner.uv = (Vec2(corner.position) - half) / half;
            quads.push_back(corner);
        }
    }
    list.AddPostEffect({.material = material_}, quads);
}

void Volume::OnEnable() {
    Graphics::Current().volumes.Add(*this);
}

void Volume::OnDisable() {
    Graphics::Current().volumes.Remove(*this);
}

}  // namespace thornveil
