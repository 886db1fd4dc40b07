#include "engine/render/volume.hpp"

#include "engine/render/draw_list.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/resources.hpp"

namespace thornveil {
namespace {

constexpr int kSectors = 32;
constexpr int kRings = 4;
/// Just past the corners, as a share of the way to the edges.
constexpr float kOuterRadius = 1.43f;

}  // namespace

void Volume::Submit(DrawList& list) const {
    const auto vertex = [this, half = Screen::Size() * 0.5f](int sector, int ring) {
        const float angle = 2 * kPi * static_cast<float>(sector % kSectors) / kSectors;
        const float out = static_cast<float>(ring) / kRings;
        const Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * Lerp(vignetteStart, kOuterRadius, out);
        return Vertex{Vec3(half + half * offset, 0), {}, vignetteColor.WithAlpha(vignetteColor.a * out * out)};
    };

    // A ring of plain colour costs a fifth of a pass that reads the screen back.
    std::vector<Vertex> ring;
    for (int s = 0; s < kSectors; ++s) {
        for (int r = 0; r < kRings; ++r) {
            ring.insert(ring.end(), {vertex(s, r), vertex(s, r + 1), vertex(s + 1, r + 1), vertex(s + 1, r)});
        }
    }
    list.AddPostEffect({.material = Resources::Load<Material>("Material/Flat")}, ring);
}

void Volume::OnEnable() {
    Graphics::Current().volumes.Add(*this);
}

void Volume::OnDisable() {
    Graphics::Current().volumes.Remove(*this);
}

}  // namespace thornveil
