/*
 * Moves the hero in bursts: dashes, the slash that can come out of one, and backward dodges that
 * leave a decoy. StartDashing picks the kind from the animation tag, the gauge and the stick,
 * while BackDodge turns him by a point and a distance first. Dash and Dodge share one animator
 * state, told apart by State_Dashing, which is 1 for a dash and -1 for a dodge. Both end by
 * starting DashDetection, which waits for the body to stop and chooses the next pose.
 */
#include <algorithm>
#include <array>

#include "engine/physics/collider_shapes.hpp"
#include "game/data/global_variables.hpp"
#include "game/data/motion.hpp"
#include "game/hero/dash_attack.hpp"
#include "game/hero/decoy.hpp"
#include "game/hero/main.hpp"

namespace thornveil {

namespace {

constexpr float kCounterDashUntil = 0.6f;  // of the state after a guard
constexpr float kUpwardStickX = 0.3f;      // a stick that leans less than this dashes straight up
constexpr float kShortestRetreat = 2.3f;
constexpr float kDecoySeconds = 0.4f;
constexpr float kDodgeEndsAt = 0.85f;

const GlobalVariables& Settings() {
    return GlobalVariables::GetVariables();
}

}  // namespace

// The first matching branch wins, so their order matters. Right after a guard the gauge isn't
// looked at; the sliding, plain and attack branches are reached only with at least ShareOfSTR(2)
// in it.
void Main_Combat::StartDashing() {
    if (lockTime > 0) return;

    if (IsTag(Main::After_Defense)) {
        if (_animator->Current().normalisedTime >= kCounterDashUntil) return;
        CreatePhantom(hero::kRed, 0.4f);
        FaceStick();
        Dash(1, true);
        STRLoss(0, kHalveWait);
    } else if (STR < ShareOfSTR(2)) {
        // With too little gauge for a dash, the one way out is a dodge from a swing, with some
        // gauge left and the stick held back.
        if (!IsTag(Main::Attack) || STR <= 0 || !StickPointsBack()) return;
        STRLoss(0, 1);
        Dodge(true);
    } else if (IsTag(Main::Sliding)) {
        Dash(1.2f, false);
        CreatePhantom(hero::kRed, 1);
    } else if (!IsTag(Main::Attack)) {
        Dash(1, false);
    } else if (StickPointsBack()) {
        Dodge(true);
        STRLoss(0, 1);
    } else {
        CreatePhantom(hero::kRed, 1);
        Dash(0.7f, false);
    }
}

/// With `extension` it is the counter-dash, which carries him through the opponent ahead.
void Main_Combat::Dash(float factor, bool extension) {
    _weapon->Disarm();
    if (!CrossFadeInFixedTime(Main::Dashing, 0.1f, false)) return;
    _animator->SetFloat(Main::State_Dashing, 1);
    // An air slash may have left gravity at a quarter, and old velocity would distort the
    // distance, so both are reset before the push.
    _rigidbody2D->gravityScale = Settings().gravityScale;
    _rigidbody2D->SetVelocity({0, 0});
    PlayClip(hero::Sound::Dash);

    const float distance = Settings().dashDistance * factor;
    const Vec2 stick = Stick();
    // An upward dash covers 80 percent of the distance: a factor of 0.7 gives 0.56 of
    // dashDistance.
    if (!StickAtRest() && std::abs(stick.x) < kUpwardStickX) {
        AddForece(Vec2(0, 1), distance * 0.8f, AddType::Dash);
    } else {
        // On the ground a level or lowered stick dashes along the facing, so that he isn't driven
        // into the floor. In the air the stick's own direction is used.
        const bool alongGround = stick.y <= 0 && contact_Direction == Trigger_Direction::Down;
        AddForece(alongGround ? Forward() : StickOrForward(), distance, AddType::Dash);
    }
    STRLoss(ShareOfSTR(2), 0.5f);

    const auto watcher = DashAttack::Watch(*this, [this] { StartSlash(); }, Settings().dashDistance, extension);
    // Replaces the default, which accepts a press at once. Here the dash state has to be playing
    // with no transition under way, so a press during the blend in or out gives no slash.
    watcher->Condition = [this] { return IsTag(Main::Dashing) && !_animator->IsInTransition(); };
    StartRoutine(DashDetection());
}

void Main_Combat::StartSlash() {
    if (contact_Direction == Trigger_Direction::Non) {
        CrossFadeInFixedTime(hero::kAirSlash, 0, true);
        // Stays at a quarter until DashDetection restores it, 0.1 seconds after the body has
        // settled.
        _rigidbody2D->gravityScale = Settings().gravityScale * 0.25f;
        Extend_C::AddFixedDistanceForce(*_rigidbody2D, StickOrForward(), 0.5f);
    } else {
        const float slide = Extend_C::GetDashDistance(*_rigidbody2D, false);
        // A dash with more than 2 units to go carries the slash by itself. A shorter one gets an
        // extra push, with the side read from the sign of slide.
        if (std::abs(slide) <= 2)
            Extend_C::AddFixedDistanceForce(*_rigidbody2D, *_rigidbody2D, 1, slide > 0, Extend_C::kSlideCap);
        CrossFadeInFixedTime(hero::kGroundSlash, 0, true);
    }
    PlayClip(hero::Sound::DashSlash);
}

/// Waits for the body to settle, then hands the animation back.
Routine Main_Combat::DashDetection() {
    // Ends whatever listens for an interrupt, such as the clip events of a counter strike.
    Event_Interrupt.Raise();
    RoleAction(RoleActions::DashStart);
    // Gives physics one step to take up the push made just before; tested at once, the body could
    // still look stopped.
    co_await NextStep();
    co_await StepsWhile([this] { return !Extend_C::IsStop(*_rigidbody2D, Extend_C::StopBaseForce); });
    RoleAction(RoleActions::DashEnd);

    bool falls = contact_Direction != Trigger_Direction::Down;
    if (IsName(hero::kGroundSlash) || IsName(hero::kAirSlash)) {
        // After a slash the state that was started decides, not the contact, which may have
        // changed during the swing.
        falls = IsName(hero::kAirSlash);
        co_await Seconds(0.1f);
        if (falls) _rigidbody2D->gravityScale = Settings().gravityScale;
    } else if (!falls && _animator->GetFloat(Main::State_Dashing) == -1) {
        co_await FramesWhile([this] { return _animator->Current().normalisedTime < kDodgeEndsAt; });
    }

    // A death, a wrestle, a finisher or a counter strike that has begun meanwhile owns the pose.
    if (isDeath || inWrestle || IsTag(Main::Extension) || NextTag(Main::Extension) || InCounterStrike()) co_return;
    // Leaving a swing early skips the clip event that would have disarmed it.
    _weapon->Disarm();
    if (falls) {
        CrossFadeInFixedTime(Main::Falling, 0.1f, true);
    } else {
        _input->PlayeMainState();
    }
}

bool Main_Combat::InCounterStrike() const {
    // The next state is checked as well, so a counter strike that is only being blended in already
    // counts.
    return std::ranges::any_of(std::array{hero::kCounterCharge, hero::kCounterStrike},
                               [this](const char* state) { return IsName(state) || NextName(state); });
}

float Main_Combat::retreatDistance() const {
    // With GetDashDistance at 1 and a dashDistance of 5 this is 3.3; at 4 it would be 6.3 and is
    // cut to 5.
    return std::min(Extend_C::GetDashDistance(*_rigidbody2D, true) + kShortestRetreat, Settings().dashDistance);
}

void Main_Combat::Dodge(bool phantom) {
    lockTime = 0.1f;
    // Made before the push, so it stands where the hero was, on his own layer. A capsule of height
    // 1.8 gives a decoy of 2.2.
    Zav_1& decoy = Zav_1::Create(position(), _input->capsuleCollider->size.y + 0.4f, Owner().layer);
    decoy.Initialization(kDecoySeconds, [] { Main::timeScale(1); });

    PlayClip(hero::Sound::Dodge);
    _weapon->Disarm();
    if (phantom) CreatePhantom(hero::kCyan, 0);
    _animator->SetFloat(Main::State_Dashing, -1);
    CrossFadeInFixedTime(Main::Dashing, 0, true);
    AddForece(retreatDistance(), !direction_Right(), AddType::Dash);
    Event_Interrupt.Raise();
    StartRoutine(DashDetection());
}

void Main_Combat::BackDodge(Vec3 point, float distance, bool call) {
    if (call) CreatePhantom(hero::kCyan, 0);
    if (!StickAtRest()) {
        // He faces away from the stick because Dodge pushes him backwards; that way he travels
        // where the stick points.
        direction_Right(Stick().x < 0);
    } else if (const bool behind = direction_Right() != (point.x > position().x);
               behind || distance < retreatDistance()) {
        // With the stick at rest, a point behind him makes him face it and back away. A point
        // ahead that is closer than the retreat makes him turn his back, so that the dodge carries
        // him towards its side.
        direction_Right(!direction_Right());
    }
    Main::CurvesTime(timeScale.retreat, true, Main::kSlowMotionCurve);
    Dodge(false);
}

}  // namespace thornveil
