#include "game/combat/body_space.hpp"

#include "engine/physics/body.hpp"
#include "engine/scene/engine.hpp"
#include "game/combat/combat_module.hpp"
#include "game/data/animator_vocabulary.hpp"
#include "game/data/motion.hpp"

namespace thornveil {

namespace {

/// Of the narrower body's width, the most by which two may overlap.
constexpr float kMostOverlap = 0.25f;
/// How fast a fighter left standing inside another, after a dash or a fall, steps out of him.
constexpr float kSteppingOut = 1.5f;

bool IsDashing(const CombatModule& fighter) {
    using V = AnimatorVocabulary;
    return fighter.IsTag(V::Dashing) || fighter.IsName(V::Dashing) || fighter.NextName(V::Dashing);
}

bool StandsApart(const CombatModule& fighter) {
    return !fighter.isDeath && !fighter.inWrestle && fighter._rigidbody2D;
}

}  // namespace

Roster<BodySpace>& BodySpace::All() {
    return RunState<Roster<BodySpace>>();
}

float BodySpace::Standoff(float radius, float otherRadius) {
    return radius + otherRadius - 2 * std::min(radius, otherRadius) * kMostOverlap;
}

float BodySpace::Allowed(float speed, float slide, float gap, float standoff) {
    if (gap - slide <= -standoff) return speed;  // Out on the far side.
    const float room = gap - standoff;
    if (room <= 0) return 0;
    return room >= slide ? speed : std::min(speed, Extend_C::D_F().Evaluate(room));
}

CombatModule* BodySpace::Fighter() {
    if (!fighter_) fighter_ = RefTo(Owner().Get<CombatModule>());
    return fighter_.Get();
}

void BodySpace::FixedUpdate() {
    CombatModule* fighter = Fighter();
    if (!fighter || !StandsApart(*fighter) || IsDashing(*fighter)) return;

    Body& body = *fighter->_rigidbody2D;
    All().ForEach([&](BodySpace& space) {
        const Vec2 velocity = body.Velocity();
        const CombatModule* other = space.Fighter();
        if (!other || !fighter->attackTaget.Has(space.Owner().layer) || !StandsApart(*other)) return;
        const float toward = space.Owner().Position().x - Owner().Position().x;
        const float standoff = Standoff(radius, space.radius);
        const float speed = std::abs(velocity.x);
        const float slide = Extend_C::F_D().Evaluate(speed);
        const bool towardHim = toward * velocity.x > 0;
        if (towardHim && std::abs(toward) - slide <= -standoff) return;  // Out on the far side.

        if (std::abs(toward) < standoff && !IsDashing(*other)) {
            // Inside him already: out the way he came, or backwards when they stand centre on centre.
            const float away = toward != 0 ? -toward : (fighter->direction_Right() ? -1.0f : 1.0f);
            if (velocity.x * away <= 0 || speed < kSteppingOut) {
                body.SetVelocity({std::copysign(kSteppingOut, away), velocity.y});
            }
            return;
        }
        if (!towardHim) return;

        const float allowed = Allowed(speed, slide, std::abs(toward), standoff);
        if (allowed < speed) body.SetVelocity({std::copysign(allowed, velocity.x), velocity.y});
    });
}

}  // namespace thornveil
