/*
 * Drives a held sword move from animation events. A release from the charge casts a sphere ahead;
 * with an opponent in reach, Hear then answers the clip events by moving the hero up to him,
 * dealing the hit and, if its result is 破招, adding a cut along a line. The ray, the opponent, the
 * hit and its result are kept between those events, so Release fills them before it subscribes. An
 * interrupt or the attack's end event cancels the subscriptions.
 */
#include "game/hero/counter_strike.hpp"

#include "engine/physics/physics_3d.hpp"
#include "game/data/geometry.hpp"
#include "game/data/level_role.hpp"
#include "game/data/scene_helpers.hpp"
#include "game/hero/dash_attack.hpp"
#include "game/hero/main.hpp"

namespace thornveil {

namespace {

using AddType = Main_Combat::AddType;

constexpr int kStrikeEvent = 105;
constexpr float kRange = 20;
constexpr float kProbeRadius = 0.3f;
constexpr float kArrivalGap = 1.5f;
constexpr float kCutOverhang = 2;

/// Just short of the opponent, but never inside a wall that he stands against.
Vec2 ArrivalPoint(const Main_Combat& hero, const CombatModule& opponent) {
    // Backs off 1.5 units against the hero's facing: with the opponent at x = 10 and a forward of
    // (1, 0) the point is x = 8.5, before the walls limit it.
    return CurrentLevel::BetweenWalls(Vec2(opponent.position()) - hero.Forward() * kArrivalGap);
}

}  // namespace

void CounterStrike::Charge(InputAction& action) {
    // A refused cross-fade returns here too, before gauge is spent or a release is subscribed, so
    // a press that starts no charge has nothing to let go of.
    if (hero_.inForewarning || !hero_.CrossFadeInFixedTime(hero::kCounterCharge, 0.1f, true)) return;
    hero_.STRLoss(static_cast<float>(hero_.MaxSTR()), 2.5f);
    hero_.RoleAction(RoleActions::Interrupt_Holding);
    hero_.CreatePhantom(hero::kCyan, 0.4f);
    hero_.FaceStick();
    hero_.AddForece(*hero_._rigidbody2D, 1.15f, !hero_.direction_Right(), AddType::Dash);
    release_ = action.canceled.Subscribe([this](const ActionContext&) { Release(); });

    const Vec3 ahead(hero_.Forward(), 0);
    // The line starts Attack_Max behind the hips, so its far end lies 20 minus Attack_Max ahead of
    // them.
    const Vec3 from = Main_Combat::DashAttack::OriginPoint(&hero_) - ahead * Main::Attack_Max;
    LineVFX::Make({}, from, from + ahead * kRange, 0, 0.2f)->color = hero::kRed;

    hero_.PlayClip(hero::Sound::Charge);
    Main::CurvesTime(0.3f, true, Main::kSlowMotionCurve);
    // If an earlier strike is still subscribed through beHit, this makes it stop listening to clip
    // events.
    hero_.Event_Interrupt.Raise();
}

void CounterStrike::Release() {
    release_.Cancel();
    // The charge counts while its state plays, unless a hurt state is coming next, and also while
    // it is still being blended in.
    const bool charging = hero_.IsName(hero::kCounterCharge) && !hero_.NextTag(Main::GetHurt);
    if (!charging && !hero_.NextName(hero::kCounterCharge)) return;

    ray1 = {Main_Combat::DashAttack::OriginPoint(&hero_), Vec3(hero_.Forward(), 0)};
    const auto hit = FindOpponent();
    // The collider that was hit may sit on a child object, so the fighter is looked up on the
    // root.
    AI = RefTo(hit ? hit->object->Root().Get<CombatModule>() : nullptr);
    // An opponent without a body counts as a miss, since the path below hands his body to
    // AddForece. A miss swings on the spot and subscribes to no clip events.
    if (!hit || !AI || !AI->_rigidbody2D) {
        hero_.CrossFadeInFixedTime(hero::kCounterStrike, 0, true);
        hero_._weapon->SetActive(Main_Combat::破招攻击, true);
        hero_.AddForece(Main::Attack_Max, hero_.direction_Right(), AddType::Attack);
        return;
    }

    hitInfo = *hit;
    // Cleared so that a follow-through event that comes without a strike before it can't act on
    // the result of an earlier use.
    hitType = HitType::空;
    hero_.STRLoss(static_cast<float>(hero_.MaxSTR()), CombatModule::kHalveWait);
    hero_._weapon->SetActive(Main_Combat::破招攻击, true);
    hero_.AddForece(*AI->_rigidbody2D, 0, hero_.direction_Right(), AddType::Attack);
    action1 = hero_.Event_Animation().Subscribe([this](int clipEvent) { Hear(clipEvent); });
    beHit = hero_.Event_Interrupt.Subscribe([this] { StopListening(); });
    hero_.CrossFadeInFixedTime(hero::kCounterStrike, 0, true);
}

std::optional<RaycastHit> CounterStrike::FindOpponent() const {
    return Physics3D::SphereCast(ray1, kProbeRadius, kRange, hero_.attackTaget);
}

void CounterStrike::Hear(int clipEvent) {
    // The opponent can disappear between two clip events, so both references are tested on each
    // one before they are used.
    if (!AI || !hitInfo.object || clipEvent == Main_Combat::攻击结束) return StopListening();
    if (clipEvent == kStrikeEvent) Strike();
    if (clipEvent == Main_Combat::kFollowThrough) {
        FollowThrough();
        StopListening();
    }
}

void CounterStrike::Strike() {
    // He may have moved since the release. Only the contact point is renewed, along the stored
    // ray; the object stays the one first chosen, and a miss keeps the old point.
    if (const auto again = FindOpponent()) hitInfo.point = again->point;
    hero_._rigidbody2D->SetPosition(ArrivalPoint(hero_, *AI));
    hitType = hero_._weapon->HitTarger({.rayData = hitInfo, .origin = ray1.origin, .angle = 45});
}

void CounterStrike::FollowThrough() {
    // Turning comes first because ArrivalPoint backs off along the facing; otherwise an opponent
    // now behind the hero would be approached from the wrong side.
    hero_.direction_Right(hero_.TargetOnRight(AI->Owner()));
    const Vec2 goal = ArrivalPoint(hero_, *AI);
    hero_._rigidbody2D->SetPosition(MoveTowards(Vec2(hero_.position()), goal, Main::Attack_Max));
    if (hitType == HitType::破招) CutThroughNeck();
}

// Lengthens the line from hand to neck by 2 units at both ends: with the hand at x = 0 and the
// neck at x = 5 it runs from -2 to 7. Everything in attackTaget on that line is hit, not just the
// stored opponent.
void CounterStrike::CutThroughNeck() {
    const Vec3 neck = AI->_animator->RequireBone("Neck").Position();
    const Vec3 hand = hero_._animator->RequireBone("RightHand").Position();
    const Vec3 overhang = Normalized(hand - neck) * kCutOverhang;
    const Vec3 start = hand + overhang;
    const Vec3 end = neck - overhang;

    hero_._weapon->SetActive(Main_Combat::线段攻击, false);
    for (const RaycastHit& hit : Extend_C::RaycastAll(start, end, hero_.attackTaget)) {
        hero_._weapon->HitTarger({.rayData = hit, .origin = start, .angle = Extend_C::Angle(start, end)});
    }
    hero_._weapon->SetActive(Main_Combat::kFollowThrough, false);
    LineVFX::Make({}, start, end, 0.1f, 0.5f);
}

void CounterStrike::StopListening() {
    action1.Cancel();
    beHit.Cancel();
}

}  // namespace thornveil
