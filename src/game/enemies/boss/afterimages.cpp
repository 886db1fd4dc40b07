/*
 * Makes the boss's afterimages and runs what they do, from marking a dash to charging the hero.
 * `CreatePhantom` takes them from the pool, and `SendRed` starts one with a clip and a routine of
 * its own. `Subroutine` and `SubRoutine_P` hold back until the phantom's clip raises a cue, then
 * hand over to `P_DashAttack`. That one moves in physics steps and calls `StrikeAsPhantom` after
 * each until it strikes or comes to rest.
 */
#include "game/combat/attack_detection.hpp"
#include "game/combat/contact.hpp"
#include "game/data/animator_vocabulary.hpp"
#include "game/data/geometry.hpp"
#include "game/data/scene_helpers.hpp"
#include "game/enemies/boss/enemy_boss.hpp"

namespace thornveil::ZavAI {

namespace {

constexpr float kMarkedFrom = 2.5f;  // a dash's stop distance
constexpr float kChargeRadius = 0.5f;
constexpr float kFollowThrough = 3;
constexpr float kDriftSpeed = 3;
constexpr float kGlideSpeed = 5;
constexpr float kLongestGlideSeconds = 5;

}  // namespace

Phantom& Enemy_Boss::CreatePhantom(Color color, float endTime) {
    Phantom& phantom = phantoms.GetObjcet();
    phantom.Mirror(*this, color, endTime);
    return phantom;
}

Phantom& Enemy_Boss::CreatePhantom(Color color, Vec2 force, float endTime) {
    Phantom& phantom = CreatePhantom(color, endTime);
    phantom._rigidbody2D->SetType(BodyType::Dynamic);
    phantom._rigidbody2D->SetVelocity(force);
    return phantom;
}

Routine Enemy_Boss::Dash(float dashDistance, float stopDistance, float animatorBranch, Color color) {
    co_await ComBatAI_A::Dash(dashDistance, stopDistance, animatorBranch);
    const bool black = color == kBlack;
    // The velocity has to be read before `StopBody`, or the afterimage would not slide on. Forward
    // dashes leave none; a backward one does from a stop distance of 2.5, or at any distance in
    // black.
    if ((stopDistance >= kMarkedFrom || black) && animatorBranch == kBackward)
        CreatePhantom(color, _rigidbody2D->Velocity(), 0);
    StopBody();
    if (black) co_await Seconds(0.1f);
}

// Handed to code that takes a `DashModule`, this makes the dashes run through the overload above
// and leave their afterimages.
DashModule Enemy_Boss::MarkedDash() {
    return DashModule_A<Color>(
        _color, [this](float distance, float stop, float way, Color tint) { return Dash(distance, stop, way, tint); });
}

Routine Enemy_Boss::DashBack(float distance) {
    return DashBack(MarkedDash(), distance);
}

Routine Enemy_Boss::Dash_Attack(std::string nextClip, float distance, float stopDistance, Color color) {
    co_await Dash(distance, stopDistance, kBackward, color);
    co_await CrossFadeWhenAllowed(std::move(nextClip), 0.15f);
    co_await NextFrame();
}

/// Keeps an afterimage from fading until it is made to disappear.
Routine Enemy_Boss::Null_Loop() {
    for (;;) co_await NextFrame();
}

void Enemy_Boss::SendRed(Phantom& P, const Phantom::Clips& shown, float playtime, float weight, Routine routine) const {
    P._rigidbody2D->SetType(BodyType::Dynamic);
    P.StartsClip(shown, position(), direction_Right(), kRed, playtime, clips[0], weight, std::move(routine));
}

/// The afterimage charges through the hero and on for `D`, striking with casts of its own from its sword hand.
Routine Enemy_Boss::P_DashAttack(Ref<Phantom> P, float D) {
    const auto hand = RefTo(P->_animator->RequireBone("RightHand"));
    // The hand also swings in depth, so the start of each cast is put on the boss's own z.
    const auto onPlane = [&] { return Vec3(Vec2(hand->Position()), position().z); };
    Vec3 previous = onPlane();
    // A phantom at 2 with the hero at 8 and a `D` of 5 is pushed 6 + 5 = 11.
    Extend_C::AddFixedDistanceForce(*P->_rigidbody2D, D + std::abs(P->position().x - targetPosition().x),
                                    P->direction_Right());
    // The push needs a physics step to take effect before `IsStop` is asked.
    co_await NextStep();
    co_await NextFrame();

    do {
        co_await NextStep();
        // The exchange passes on the last position and stores the new one, so each cast begins
        // where the hand was a step earlier. The first contact ends the charge.
        if (StrikeAsPhantom(*P, std::exchange(previous, onPlane()), hand->Position())) co_return;
    } while (!Extend_C::IsStop(*P->_rigidbody2D));
}

bool Enemy_Boss::StrikeAsPhantom(Phantom& P, Vec3 from, Vec3 hand) {
    const Ray path{from, {P.FacingSign(), 0, 0}};
    // The cast points along his facing, and its length is how far the hand has moved: from (1, 1)
    // to (1.3, 1.4) gives 0.5.
    for (const RaycastHit& contact :
         Physics3D::SphereCastAll(path, kChargeRadius, glm::distance(Vec2(from), Vec2(hand)), attackTaget)) {
        auto* receiver = Extend_A::TryGetScriptFromRayData<IReceiveAttack>(contact);
        // No weapon stands in between to spare a hero who is dead or in a finisher.
        if (!receiver || receiver->ignoreAttack) continue;

        // A point of (0, 0, 0) is taken as no point at all, and the start of the cast is used
        // instead.
        const Vec3 point = contact.point == Vec3(0) ? from : contact.point;
        const RayData ray{contact, hand, Extend_C::Angle(from, hand), false, true, Phantom::TagName, RefTo(P.Owner())};
        // The boss counts as the attacker, while the transform is the phantom's, since the blow
        // comes from where it stands.
        HitData_Enemy blow{.attacker = RefTo(*this),
                           .transform = RefTo(P.Owner()),
                           .hitData = {point, hand, ray, Phantom::TagName, 1}};
        blow.SetAttackDate(AttackAttributes.at(0), static_cast<float>(ATK()));
        const HitType answer = receiver->ReceiveAttack(blow);
        // An answer without contact does not use up the charge: the remaining contacts are tried,
        // and then the next step.
        if (!MadeContact(answer)) continue;

        Extend_C::AddFixedDistanceForce(*P._rigidbody2D, kFollowThrough, P.direction_Right());
        const auto* struck = receiver->GetBaseObjcet<CombatModule>();
        // If the phantom holds no blade, the line from the cast's start to the hand stands in for
        // it.
        const Contact::Segment blade = Contact::HeldBlade(*P._animator).value_or(Contact::Segment{from, hand});
        _weapon->Hit_VFX(answer, struck ? Contact::WhereItLands(blade, *struck, answer) : point, Vec3(0));
        return true;
    }
    return false;
}

/// The red afterimage of `B_2`: it drifts back while the boss slashes, and charges if that slash is stopped.
Routine Enemy_Boss::Subroutine(Ref<Phantom> P, Catcher catcher) {
    const auto body = P->_rigidbody2D;
    P->_animator->SetFloat(AnimatorVocabulary::AttackSpeed, 2);
    body->SetVelocity(_rigidbody2D->Velocity());
    // 空 means that no answer has come yet. The drift is renewed once the speed falls below 1.
    for (; catcher->data == HitType::空 && !catcher->abandoned; co_await NextFrame()) {
        if (std::abs(body->Velocity().x) < 1) body->SetVelocity({-kDriftSpeed * P->FacingSign(), 0});
    }
    // A slash that hit or was dodged ends it here; another answer, such as 格挡, leads to the
    // charge.
    if (catcher->abandoned || catcher->data == HitType::击中 || catcher->data == HitType::规避) co_return;

    co_await WhileWrestling();
    bool pause = true;
    // Subscribed before "Next" is set, so that the cue cannot come too early to be heard. `pause`
    // is declared first and so outlives the handler that refers to it.
    const Subscription cue = P->AnimationEvent.Subscribe([&](int) { pause = false; });
    co_await Seconds(0.1f);
    P->_animator->SetBool("Next", true);
    co_await StepsWhile([&] { return pause; });
    co_await P_DashAttack(P, 5);
}

/// The red afterimage of the counter: it glides away until its clip gives the cue, and then charges.
Routine Enemy_Boss::SubRoutine_P(Ref<Phantom> P) {
    const auto body = P->_rigidbody2D;
    bool pause = true;
    const Subscription cue = P->AnimationEvent.Subscribe([&](int) { pause = false; });
    P->_animator->SetFloat(AnimatorVocabulary::AttackSpeed, 1.5f);

    for (float time = kLongestGlideSeconds; pause && time >= 0; co_await NextFrame()) {
        const Vec2 velocity = body->Velocity();
        // Speeds below 5 are raised to it: 2 becomes 5 and -1 becomes -5, while 8 is kept. A
        // standstill counts as leftward.
        if (std::abs(velocity.x) < kGlideSpeed)
            body->SetVelocity({velocity.x > 0 ? kGlideSpeed : -kGlideSpeed, velocity.y});
        time -= Time().DeltaTime();
    }
    // Without a cue in five seconds there is no charge.
    if (pause) co_return;
    co_await P_DashAttack(P, 2);
    co_await NextFrame();
}

}  // namespace thornveil::ZavAI
