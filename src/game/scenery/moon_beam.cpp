/*
 * SetAlpha, which Awake calls with 1, makes the spots when there are none and fades them; Update
 * casts one level ray for each spot and eases the spot towards the hit. A spot's index in `lights`
 * sets the height of its beam. Both movements use unscaled time, so a slowed or paused game does
 * not hold them up.
 */
#include "game/scenery/moon_beam.hpp"

#include "engine/physics/physics_3d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/routine/waits.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil {
namespace {

constexpr float kSourceDistance = 20;  // Units to the side from which the beams come.
constexpr float kBeamLength = 100;     // Units.

Object& CopySpot(const Object& spot) {
    Object& copy = NewObject(spot.name + "(Clone)", spot.Parent());
    copy.SetLocalScale(spot.LocalScale());
    if (const auto* original = spot.Get<SpriteRenderer>()) {
        auto& renderer = copy.Add<SpriteRenderer>(original->sprite);
        renderer.color = original->color;
        renderer.sortingOrder = original->sortingOrder;
        renderer.SetMaterial(original->SharedMaterial());
    }
    return copy;
}

}  // namespace

void MoonBeam::MakeLights() {
    // `lights` then stays empty, and the next SetAlpha tries again.
    if (quantity == 0 || Owner().Children().empty()) return;
    lights.emplace_back(Owner().Child(0));
    for (int i = 1; i < quantity; ++i) {
        lights.emplace_back(CopySpot(Owner().Child(0)));
        lights.back()->SetLocalPosition({origin.x, origin.y + interval * static_cast<float>(i - 1), 0});
    }
}

void MoonBeam::Update() {
    // Unturned, the beams start on the right and run left; after half a turn about y, both the
    // start and the direction are flipped.
    const Vec3 source = Owner().Position() + Vec3(Owner().Euler().y == 0 ? kSourceDistance : -kSourceDistance, 0, 0);
    const Vec3 left = Owner().Rotation() * Vec3(-1, 0, 0);
    for (std::size_t i = 0; i < lights.size(); ++i) {
        const Ray beam{source + Vec3(0, origin.y + interval * static_cast<float>(i), 0), left};
        // A spot whose beam strikes nothing stays where it is.
        if (const auto hit = Physics3D::Raycast(beam, kBeamLength, layerMask)) {
            lights[i]->SetPosition(Lerp(lights[i]->Position(), hit->point, Time().UnscaledDeltaTime()));
        }
    }
}

void MoonBeam::SetAlpha(float alpha, std::function<void()> action) {
    if (lights.empty()) MakeLights();
    // A new fade replaces one under way, whose `action` is then not run.
    StopAllRoutines();
    StartRoutine(Fade(alpha, std::move(action)));
}

Routine MoonBeam::Fade(float alpha, std::function<void()> action) {
    // The first sprite's opacity stands for all, so the spots fade as one. Without a sprite there
    // is nothing to fade, and `action` runs at once.
    const auto* first = Owner().GetInChildren<SpriteRenderer>();
    float opacity = first ? first->color.a : alpha;
    while (opacity != alpha) {
        // Opacity changes by 1 a second: from 0.2 to 1 takes 0.8 s.
        opacity = MoveTowards(opacity, alpha, Time().UnscaledDeltaTime());
        for (SpriteRenderer* spot : Owner().GetAllInChildren<SpriteRenderer>()) spot->color.a = opacity;
        co_await NextFrame();
    }
    if (action) action();
}

}  // namespace thornveil
