/*
 * Arms a weapon by remembering where its points stand, then sweeps them step by step. Start must
 * come first, as it builds both rows of points and sizes vectors_Last. Each pass of Detect casts
 * ahead along the attack curve, then from the last positions to the present ones, and Report sends
 * both kinds of contact to Weapon_A, told apart by warn. Casts work in flattened space, so
 * positions are divided in depth before they are stored or swept.
 */
#include "game/combat/detection_ray.hpp"

#include "game/combat/attack_curve_list.hpp"
#include "game/combat/combat_module.hpp"
#include "game/combat/weapon_a.hpp"
#include "game/data/data_list.hpp"
#include "game/data/geometry.hpp"
#include "game/data/global_variables.hpp"

namespace thornveil {

namespace {

Vec3 Flattened(Vec3 point) {
    return {point.x, point.y, point.z / Detection_Ray::SizeZ};
}

std::vector<RaycastHit> Cast(Vec3 from, Vec3 to, LayerMask mask) {
    return Physics3D::SphereCastAll({from, to - from}, IAttackDetection::kCastRadius, glm::distance(from, to), mask);
}

// Start divides by the count less one, hence the minimum of two. A negative detectionCount turns
// into a huge unsigned value and is refused too.
void CheckCount(const Object& weapon, std::size_t count) {
    if (count >= 2 && count <= kLongestList) return;
    throw AssetError(
        fmt::format("{}: a weapon needs 2 to {} detection points, not {}", weapon.name, kLongestList, count));
}

}  // namespace

void Detection_Ray::Start() {
    CheckCount(Owner(), detectionCount);
    _detectionObject = RefTo(Owner().Get<Weapon_A>());
    fighter_ = RefTo(Owner().GetInParents<CombatModule>());
    vectors_Last.assign(detectionCount, Vec3(0));

    const float weapomLenghth = glm::distance(start->Position(), stop->Position());
    distacne = weapomLenghth / static_cast<float>(detectionCount);
    Object& row = NewObject("SwordCollision", Owner());
    // Hangs from the root object, so the weapon's own motion does not drag it along. It is aimed
    // down the blade before its children are placed, so a later move and LookAt carry the whole
    // row onto the foreseen blade.
    root_next_Detection = RefTo(NewObject("预判辅助", Owner().Root()));  // "Prediction aid"
    root_next_Detection->SetPosition(start->Position());
    root_next_Detection->LookAt(stop->Position());

    for (int i = 0; i < detectionCount; ++i) {
        // Runs from -0.5 to 0.5 about the blade's middle: three points on a length of 1.2 sit at
        // -0.6, 0 and 0.6.
        const float along = static_cast<float>(i) / static_cast<float>(detectionCount - 1) - 0.5f;
        Object& point = NewObject(fmt::format("检测点({})", i + 1), row);  // "Detection point"
        point.SetLocalPosition({0, weapomLenghth * along, 0});
        Detection.emplace_back(point);

        Object& foreseen = NewObject(point.name, *root_next_Detection);
        foreseen.SetPosition(point.Position());
        next_Detection.emplace_back(foreseen);
    }
}

IWeaponUser& Detection_Ray::_wepon() const {
    return *_detectionObject->receive;
}

void Detection_Ray::Active(bool value) {
    if (!value) return routine_.Stop();
    if (Active()) return;
    // Refreshed on arming, or the first sweep would stretch from wherever the blade was last
    // recorded.
    for (std::size_t i = 0; i < Detection.size(); ++i) vectors_Last[i] = Flattened(Detection[i]->Position());
    StartRoutine(routine_, Detect());
}

Routine Detection_Ray::Detect() {
    while (true) {
        // Copied before UpdateRya overwrites vectors_Last, so whoever handles a hit can still read
        // where this sweep began.
        lastBlade_ = {vectors_Last.front(), vectors_Last.back()};
        CastPredictions();
        UpdateRya(vectors_Last, true);
        co_await NextStep();
    }
}

void Detection_Ray::CastPredictions() {
    const Animator& animator = *fighter_->_animator;
    const auto& trajectories = _wepon().attackCurve;
    if (animator.IsInTransition() || !trajectories) return;
    const AttackCurve* trajectory = (*trajectories)[animator.Current().nameHash];
    if (!trajectory) return;

    UpdateNextPoint(*trajectory);
    for (std::size_t i = 0; i < std::min(Detection.size(), next_Detection.size()); ++i) {
        const Vec3 from = Flattened(Detection[i]->Position());
        // Not divided again, because UpdateNextPoint places the row from flattened ends.
        const Vec3 to = next_Detection[i]->Position();
        const std::vector<RaycastHit> hits = Cast(from, to, _detectionObject->layerMask);
        if (!hits.empty()) Report(hits.front(), from, to, true);
    }
}

void Detection_Ray::UpdateNextPoint(const AttackCurve& trajectory) {
    const std::vector<Vec3> blade = Foresee(trajectory, GlobalVariables::GetVariables().predictionAttackTime);
    root_next_Detection->SetPosition(Flattened(blade[0]));
    root_next_Detection->LookAt(Flattened(blade[1]));
}

bool Detection_Ray::UpdateRya(std::vector<Vec3>& positions, bool read) {
    bool touched = false;
    for (std::size_t i = 0; i < std::min(Detection.size(), positions.size()); ++i) {
        const Vec3 from = positions[i];
        const Vec3 to = Flattened(Detection[i]->Position());
        for (const RaycastHit& hit : Cast(from, to, _detectionObject->layerMask)) {
            Report(hit, from, to, false);
            touched = true;
        }
        // The next sweep then starts where this one ended, leaving no gap between steps.
        if (read) positions[i] = to;
    }
    return touched;
}

void Detection_Ray::Report(const RaycastHit& hit, Vec3 from, Vec3 to, bool warn) const {
    _detectionObject->HitTarger(
        {.rayData = hit, .origin = from, .angle = Extend_C::Angle(from, to), .warn = warn, .judgmentTag = true});
}

std::vector<Vec3> Detection_Ray::Foresee(const AttackCurve& trajectory, float seconds) const {
    const StateInfo state = fighter_->_animator->Current();
    // A state 0.8 long at 0.5, asked 0.1 ahead, gives 0.625. A zero length adds nothing instead of
    // dividing by zero.
    const float passes = state.normalisedTime + (state.length > 0 ? seconds / state.length : 0);
    const Vec2 velocity = fighter_->_rigidbody2D ? fighter_->_rigidbody2D->Velocity() : Vec2(0);
    const Vec2 feet = Vec2(fighter_->position()) + velocity * seconds;
    return trajectory.FrameValue(trajectory.length * passes, feet, fighter_->direction_Right());
}

std::vector<Vec3> Detection_Ray::GetPoint(const AttackCurve& trajectory, bool next) const {
    const std::vector<Vec3> blade = Foresee(trajectory, next ? Time().fixedDeltaTime : 0);
    // Fits whole intervals, at least one: a distance of 1 with distacne 0.3 gives three of about
    // 0.333.
    const float spacing = trajectory.distance / std::max(std::floor(trajectory.distance / distacne), 1.0f);
    // A spacing of zero would keep the inner loop below from ending.
    if (spacing <= 0) return {Flattened(blade.front())};

    std::vector<Vec3> points;
    float along = 0;
    for (std::size_t i = 1; i < blade.size(); ++i) {
        const float segment = glm::distance(blade[i - 1], blade[i]);
        while (along <= segment) {
            points.push_back(Flattened(MoveTowards(blade[i - 1], blade[i], along)));
            along += spacing;
        }
        // Carries the remainder across the joint: a spacing of 0.4 leaves a segment of 1 at 1.2,
        // so the next point lies 0.2 into the following segment.
        along -= segment;
    }
    return points;
}

void Detection_Ray::Method_1() {
    const std::vector<Object*>& children = Owner().Children();
    // Throws before anything is cleared, so a bad count leaves the present points alone.
    // next_Detection is not rebuilt here; CastPredictions stops at the shorter row.
    CheckCount(Owner(), children.size());
    Detection.clear();
    for (Object* child : children) Detection.emplace_back(*child);
    detectionCount = static_cast<int>(Detection.size());
    vectors_Last.resize(Detection.size(), Vec3(0));
}

}  // namespace thornveil
