/*
 * Follows one dash and turns a LaunchAttack during it into a cut along a line. Watch builds the
 * watcher, can push the dasher on past those ahead, and subscribes it to his role actions; Hear
 * then either disposes of it or starts the flash, whose sweeping stage calls Strike. The line's
 * start is fixed at the hips on construction, while its end is read only when the cut lands. A
 * watcher launches once at most, because it then stops listening.
 */
#include "game/hero/dash_attack.hpp"

#include "engine/physics/physics_3d.hpp"
#include "game/data/geometry.hpp"
#include "game/data/motion.hpp"
#include "game/data/time_scale_service.hpp"

namespace thornveil {

namespace {

constexpr float kProbeRadius = 0.5f;
constexpr float kOvershoot = 2.3f;  // units past the opponent
constexpr float kSlashDelaySeconds = 0.05f;
constexpr float kSlashWidth = 0.2f;

}  // namespace

using DashAttack = Main_Combat::DashAttack;

DashAttack::DashAttack(Main_Combat& dasher, std::function<void()> startAttack)
    : LineVFX(OriginPoint(&dasher)),
      StartAttack(std::move(startAttack)),
      _rigidbody2d(dasher._rigidbody2D),
      target(dasher) {}

std::shared_ptr<DashAttack> DashAttack::Watch(Main_Combat& dasher, std::function<void()> startAttack, float distance,
                                              bool extension) {
    auto watcher = std::make_shared<DashAttack>(dasher, std::move(startAttack));
    if (extension) watcher->PushThrough(distance);
    // The callback holds a shared pointer to the watcher, which keeps it alive with no other
    // owner. Cancelling listening_ lets go of that pointer, so each way out has to cancel it.
    watcher->listening_ =
        dasher.Event_RoleAction.Subscribe([watcher](RoleActions action, const RoleValue&) { watcher->Hear(action); });
    return watcher;
}

Vec3 DashAttack::OriginPoint(const CombatModule* fighter) {
    // No fighter gives the world origin, and a skeleton without that bone gives the fighter's own
    // position.
    if (!fighter) return Vec3(0);
    const Object* hips = fighter->_animator->Bone("Hips");
    return hips ? hips->Position() : fighter->position();
}

void DashAttack::Dispose() {
    listening_.Cancel();
    LineVFX::Dispose();
}

void DashAttack::PushThrough(float distance) const {
    const auto hits =
        Physics3D::SphereCastAll({start, Vec3(target->Forward(), 0)}, kProbeRadius, 2 * distance, target->attackTaget);
    if (!hits.empty()) {
        // The last hit sets the length, measured to the root of what was hit: 4 units away gives a
        // push of 6.3. Without a hit the distance passed in is used as it is.
        distance = glm::distance(Vec2(target->position()), Vec2(hits.back().object->Root().Position())) + kOvershoot;
    }
    Extend_C::AddFixedDistanceForce(*_rigidbody2d, distance, target->direction_Right());
}

void DashAttack::Hear(RoleActions action) {
    if (action == RoleActions::Interrupt || action == RoleActions::Death || action == RoleActions::DashEnd) {
        return Dispose();
    }
    // A press that fails the condition is dropped, but the watcher goes on listening, so a later
    // press in the same dash can still launch.
    if (action != RoleActions::LaunchAttack || !Condition()) return;

    target->_weapon->attributeID = 线段攻击;
    target->_weapon->DeleteAllTag();
    const auto onStage = [this](Stage stage) {
        if (stage == Stage::Sweeping) Strike();
    };
    // The flash takes its own shared pointer before the subscription is cancelled below; without
    // it the watcher could be destroyed before Strike runs.
    target->StartRoutine(Flash(shared_from_this(), onStage, kSlashDelaySeconds, kSlashWidth));
    StartAttack();
    listening_.Cancel();
}

void DashAttack::Strike() {
    const Object* hand = target->_animator->Bone("RightHand");
    // Without a hand bone the cut ends at the hips as they are now, and so spans the distance
    // dashed so far.
    end = hand ? hand->Position() : OriginPoint(target.Get());

    const auto hits = Physics3D::SphereCastAll({start, Normalized(end - start)}, IAttackDetection::kCastRadius,
                                               glm::distance(start, end), target->attackTaget);
    for (const RaycastHit& hit : hits) {
        target->_weapon->HitTarger(
            {.rayData = hit, .origin = start, .angle = Extend_C::Angle(start, end), .judgmentTag = true});
    }
    // Slow motion is started once for the whole cut, however many it hit, and not at all on a
    // miss.
    if (!hits.empty()) TimeScaleService::CurvesTime(target->timeScale.attack, true, TimeScaleService::kSlowMotionCurve);
}

}  // namespace thornveil
