#include "game/combat/contact.hpp"

#include <limits>

#include "engine/animation/animator.hpp"
#include "engine/animation/rig.hpp"
#include "engine/physics/hit_shape.hpp"
#include "game/combat/combat_module.hpp"
#include "game/combat/detection_ray.hpp"

namespace thornveil::Contact {

namespace {

constexpr float kParallel = 1e-8f;
/// Blades that pass this near each other have met, whatever else is near.
constexpr float kTouching = 0.15f;
/// How far skin, cloth and armour stand out from the line of a bone.
constexpr float kFlesh = 0.12f;
/// A ray that struck farther than this from the blade was no sweep of the blade.
constexpr float kBladeReach = 0.6f;
/// How far a flash or a cut of its own runs on past what it struck.
constexpr float kRayRunsOn = 2;

Vec2 Seen(Vec3 point) {
    return {point.x, point.y};
}

/// Where along a seen segment from `from` by `along` the point nearest to `point` lies, from 0 to 1.
float Along(Vec2 from, Vec2 along, Vec2 point) {
    const float length = glm::dot(along, along);
    return length < kParallel ? 0 : std::clamp(glm::dot(point - from, along) / length, 0.0f, 1.0f);
}

bool IsMount(const std::string& bone) {
    return bone == "Weapon" || bone == "OffHand" || bone == "Armature";
}

}  // namespace

namespace {

/// Halfway from `point` to the skin nearest to it, or `point` itself within the skin.
Vec3 Skin(Vec3 point, const std::vector<Segment>& body) {
    std::pair<Vec3, float> bone{point, std::numeric_limits<float>::infinity()};
    for (const Segment& segment : body) {
        const Vec3 onBone = Nearest(segment, {point, point}).first;
        const float gap = glm::distance(Seen(onBone), Seen(point));
        if (gap < bone.second) bone = {onBone, gap};
    }
    if (bone.second <= kFlesh || !std::isfinite(bone.second)) return point;
    const Vec3 skin = glm::mix(bone.first, point, kFlesh / bone.second);
    return glm::mix(point, skin, 0.5f);
}

/// The blade at the first of its two steps, `before` and `now`, in which it is within `reach` of `others`.
const Segment& Reaching(const Segment& before, const Segment& now, std::span<const Segment> others, float reach) {
    return NearestTo(before, others).second <= reach ? before : now;
}

}  // namespace

std::pair<Vec3, Vec3> Nearest(const Segment& a, const Segment& b) {
    // The closest points of two segments: along each, by the share s of a and t of b.
    const Vec2 p = Seen(a.from), q = Seen(b.from);
    const Vec2 d1 = Seen(a.to) - p, d2 = Seen(b.to) - q, r = p - q;
    const float aa = glm::dot(d1, d1), ee = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0, t = 0;
    if (aa < kParallel && ee < kParallel) {
        s = t = 0;
    } else if (aa < kParallel) {
        t = std::clamp(f / ee, 0.0f, 1.0f);
    } else if (ee < kParallel) {
        s = Along(p, d1, q);
    } else {
        const float c = glm::dot(d1, r), bb = glm::dot(d1, d2), denominator = aa * ee - bb * bb;
        s = denominator > kParallel ? std::clamp((bb * f - c * ee) / denominator, 0.0f, 1.0f) : 0;
        t = (bb * s + f) / ee;
        if (t < 0 || t > 1) {
            t = std::clamp(t, 0.0f, 1.0f);
            s = Along(p, d1, q + d2 * t);
        }
    }
    return {glm::mix(a.from, a.to, s), glm::mix(b.from, b.to, t)};
}

std::pair<Vec3, float> NearestTo(const Segment& a, std::span<const Segment> others) {
    std::pair<Vec3, float> best{glm::mix(a.from, a.to, 0.5f), std::numeric_limits<float>::infinity()};
    for (const Segment& other : others) {
        const auto [mine, theirs] = Nearest(a, other);
        const float gap = glm::distance(Seen(mine), Seen(theirs));
        if (gap < best.second) best = {mine, gap};
    }
    return best;
}

Segment Blade(const Detection_Ray& blade) {
    return {blade.start->Position(), blade.stop->Position()};
}

std::optional<Segment> HeldBlade(const Animator& model) {
    const Rig* rig = model.Owner().Get<Rig>();
    const auto index = rig ? rig->GetModel()->FindBone("Weapon") : std::nullopt;
    if (!index) return std::nullopt;
    const Object& weapon = *rig->Bones().at(*index);
    const Vec3 half(0, rig->GetModel()->bones[*index].bladeLength / 2, 0);
    return Segment{weapon.ToWorld(-half), weapon.ToWorld(half)};
}

Segment Striking(const Detection_Ray& blade, Vec3 origin, Vec3 point, const CombatModule& struck) {
    const Segment striking = Blade(blade);
    std::vector<Segment> met = Body(struck);
    std::ranges::copy(Blades(struck), std::back_inserter(met));
    met.push_back({point, point});
    if (NearestTo(striking, met).second <= kBladeReach) return striking;
    return {origin, point + Normalized(point - origin) * kRayRunsOn};
}

std::vector<Segment> Blades(const CombatModule& fighter) {
    std::vector<Segment> blades;
    for (const Detection_Ray* blade : fighter.Owner().GetAllInChildren<Detection_Ray>()) {
        blades.push_back(Blade(*blade));
    }
    return blades;
}

std::vector<Segment> Body(const CombatModule& fighter) {
    std::vector<Segment> body;
    const Rig* rig = fighter._animator ? fighter._animator->Owner().Get<Rig>() : nullptr;
    if (!rig) return body;
    for (const Ref<Object>& bone : rig->Bones()) {
        const Object* joint = bone ? bone->Parent() : nullptr;
        if (!joint || IsMount(bone->name) || IsMount(joint->name) || !rig->Bone(joint->name)) continue;
        body.push_back({joint->Position(), bone->Position()});
    }
    // And the parts that end in flesh, such as the head, whose bone has no next.
    if (const auto* shape = fighter.Owner().Get<HitShape>()) {
        for (const HitShape::Span& part : shape->Parts()) {
            if (part.from && part.to && !rig->Bone(part.to->name))
                body.push_back({part.from->Position(), part.to->Position()});
        }
    }
    return body;
}

Vec3 WhereItLands(const Detection_Ray& striking, const CombatModule& struck, HitType answer) {
    return WhereItLands(Blade(striking), struck, answer);
}

Meeting Meets(const Detection_Ray& blade, Vec3 origin, Vec3 point, const CombatModule& struck) {
    const Segment striking = Striking(blade, origin, point, struck);
    const bool swept = blade.Active() && striking.from == Blade(blade).from;
    const auto [hilt, tip] = blade.LastBlade();
    const Segment before = swept ? Segment{hilt, tip} : striking;
    return {striking, before, Body(struck), Blades(struck)};
}

Vec3 WhereItLands(const Segment& blade, const CombatModule& struck, HitType answer) {
    return WhereItLands({blade, blade, Body(struck), Blades(struck)}, answer);
}

Vec3 WhereItLands(const Meeting& meeting, HitType answer) {
    const std::vector<Segment>& body = meeting.body;
    const std::vector<Segment>& guards = meeting.guards;
    // Halfway between blades this far apart is within touching of both; a skin that near is met as surely.
    const float meets = 2 * kTouching;
    const auto onSkin = [&] {
        const Segment& blade = Reaching(meeting.before, meeting.striking, body, meets + kFlesh);
        return Skin(NearestTo(blade, body).first, body);
    };
    if (answer == HitType::击中) return onSkin();

    const Segment& blade = Reaching(meeting.before, meeting.striking, guards, meets);
    const auto [mine, gap] = NearestTo(blade, guards);
    if (gap > meets && NearestTo(blade, body).second < std::max(gap, meets + kFlesh)) return onSkin();
    // Between the two blades, where they cross or all but touch.
    std::pair<Vec3, float> theirs{mine, std::numeric_limits<float>::infinity()};
    for (const Segment& guard : guards) {
        const Vec3 point = Nearest({mine, mine}, guard).second;
        const float apart = glm::distance(Seen(point), Seen(mine));
        if (apart < theirs.second) theirs = {point, apart};
    }
    return glm::mix(mine, theirs.first, 0.5f);
}

Vec3 WhereBladesMeet(const CombatModule& one, const CombatModule& other) {
    const std::vector<Segment> theirs = Blades(other);
    std::pair<Vec3, float> best{one.position(), std::numeric_limits<float>::infinity()};
    Segment nearest{best.first, best.first};
    for (const Segment& blade : Blades(one)) {
        const auto found = NearestTo(blade, theirs);
        if (found.second < best.second) std::tie(best, nearest) = std::tuple(found, blade);
    }
    return WhereItLands(nearest, other, HitType::格挡);
}

}  // namespace thornveil::Contact
