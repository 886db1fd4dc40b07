/*
 * Records where a blade's hilt and tip pass and draws a ribbon through those samples.
 * `FixedUpdate` drops old samples and records new ones into strokes, each an unbroken run in order
 * of time. `Submit` adds the blade's place at this frame and lets `AppendQuads` build the quads up
 * to the shown time, which may lie behind the game's. No stroke is left empty, so `Record` may
 * read the last sample of the last one.
 */
#include "engine/render/trail_renderer.hpp"

#include <glm/matrix.hpp>

#include "engine/render/draw_list.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil {
namespace {

/// A blade that goes further than this in one step was put there, not swung.
constexpr float kLongestStepUnits = 1.5f;
constexpr float kPieceUnits = 0.06f;
/// Narrow quads bend the shader's pattern less where the ribbon fans out.
constexpr int kLanes = 3;
// Taken off the root's z, since a `QuadLayer` draws smaller z later within one order.
constexpr float kInFrontOfOwnerUnits = 0.5f;

}  // namespace

void TrailRenderer::FixedUpdate() {
    // Ends the stroke, so that emitting again starts a new one instead of bridging the gap.
    if (!emitting) inStroke_ = false;
    if (!strokes_.empty()) Forget();
    if (emitting && Graphics::Current().hasDrawer) Record();
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

void TrailRenderer::Record() {
    const Sample sample{Owner().ToWorld(hilt), Owner().ToWorld(tip), Time().Now()};
    // The determinant turns negative when the owner is flipped. The blade then jumps to the other
    // side, which must not be joined by a ribbon.
    const bool mirrored = glm::determinant(Owner().WorldMatrix()) < 0;
    const bool continues = inStroke_ && mirrored == mirrored_ && !strokes_.empty() &&
                           glm::distance(strokes_.back().back().hilt, sample.hilt) < kLongestStepUnits;
    inStroke_ = true;
    mirrored_ = mirrored;

    if (!continues) {
        // A single sample draws nothing yet: a ribbon needs two.
        strokes_.push_back({sample});
    } else if (!Coincide(strokes_.back().back().tip, sample.tip)) {
        strokes_.back().push_back(sample);
    } else {
        // A resting tip adds no step of length 0; its last sample just stays fresh.
        strokes_.back().back().time = sample.time;
    }
}

void TrailRenderer::Forget() {
    // Twice the lifetime, because a held pose is drawn at an earlier time: shown one lifetime
    // late, it still needs samples that are two lifetimes old.
    const double oldest = Time().Now() - 2.0 * lifetime;
    for (Stroke& stroke : strokes_) std::erase_if(stroke, [=](const Sample& sample) { return sample.time < oldest; });
    std::erase_if(strokes_, [](const Stroke& stroke) { return stroke.empty(); });
}

/// The ribbon must end at the blade as it is shown, which in stop motion is behind the real one.
double TrailRenderer::ShownTime() const {
    const auto* figure = Owner().GetInParents<SkinnedMeshRenderer>();
    return figure && figure->IsLive() ? figure->ShownTime() : Time().Now();
}

bool TrailRenderer::Submit(DrawList& list) {
    if (strokes_.empty()) return false;
    // Brings the ribbon up to the blade between two fixed steps, but does not open a stroke that
    // `FixedUpdate` has not begun.
    if (emitting && inStroke_) Record();

    std::vector<Vertex> quads;
    for (const Stroke& stroke : strokes_) AppendQuads(stroke, ShownTime(), quads);
    return list.AddWorld({SharedMaterial()}, quads, sortingOrder, Owner().Root().Position().z - kInFrontOfOwnerUnits);
}

void TrailRenderer::AppendQuads(const Stroke& stroke, double now, std::vector<Vertex>& quads) const {
    float length = 0;
    // Measures only what the shown time has reached, so that the taper fits the visible ribbon.
    for (std::size_t i = 1; i < stroke.size() && stroke[i].time <= now; ++i) {
        length += glm::distance(stroke[i - 1].tip, stroke[i].tip);
    }

    float passed = 0;
    for (std::size_t i = 0; i + 1 < stroke.size() && stroke[i + 1].time <= now; ++i) {
        // The curve from `b` to `c` also needs a neighbour on each side; at the ends of the stroke
        // the end sample stands in for the missing one.
        const Sample &a = stroke[i == 0 ? 0 : i - 1], &b = stroke[i], &c = stroke[i + 1];
        const Sample& d = stroke[std::min(i + 2, stroke.size() - 1)];
        const float step = glm::distance(b.tip, c.tip);
        // `before` is the length up to `b`. It is counted even for steps skipped below, or the
        // later ones would seem nearer the start.
        const float before = std::exchange(passed, passed + step);
        // A step goes once its newer end has expired. Leaving out steps of length 0 also keeps
        // `length` above 0 where it divides.
        if (now - c.time >= lifetime || step == 0) continue;

        // A step of 0.15 units is 2.5 pieces long and is cut into 3.
        const int pieces = 1 + static_cast<int>(step / kPieceUnits);
        const auto corner = [&](int piece, int lane) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            const float v = static_cast<float>(lane) / kLanes;
            // The start of a stroke counts as old however fresh it is, so that the ribbon always ends in a point.
            const auto elapsed = static_cast<float>(now - std::lerp(b.time, c.time, t));
            // The greater of two ages counts. After 0.1 s of a 0.4 s lifetime the first is 0.25;
            // halfway along a ribbon of length 2 the second is 1 - 1 / 2 = 0.5, so the age is 0.5.
            // At the very start the second is 1.
            const float age = std::max(elapsed / lifetime, 1 - (before + step * t) / length);
            const Vec3 outer = CatmullRom(a.tip, b.tip, c.tip, d.tip, t);
            // `v` runs from 0 at the tip to 1 at the hilt, and the texture coordinates are the age
            // and `v`.
            return Vertex{Lerp(outer, CatmullRom(a.hilt, b.hilt, c.hilt, d.hilt, t), v), {Clamp01(age), v}};
        };
        for (int p = 0; p < pieces; ++p) {
            for (int l = 0; l < kLanes; ++l) {
                quads.insert(quads.end(), {corner(p, l), corner(p, l + 1), corner(p + 1, l + 1), corner(p + 1, l)});
            }
        }
    }
}

}  // namespace thornveil
