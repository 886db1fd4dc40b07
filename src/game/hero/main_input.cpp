/*
 * Receives the player's five actions and hands the buttons to the hero's combat component, while
 * the stick is kept in `axisMovement`. Start subscribes to the actions, and `control(bool)`
 * switches the whole set on or off together with the hero's own flag. `pressTime` holds a
 * countdown for each key: Debounce sets short ones, Action_Key sets very long ones, and Update
 * runs them all down.
 */
#include "game/hero/main.hpp"

namespace thornveil {

namespace {

constexpr float kDebounceSeconds = 0.1f;
constexpr float kBlockedSeconds = 999;
constexpr float kCapsuleWidth = 0.4f;

}  // namespace

void Main_Input::Awake() {
    // The static `control` functions go through this reference, so they may be called only after
    // Awake.
    _main() = RefTo(*this);
    _combat = RefTo(Owner().Get<Main_Combat>());
    _collider = RefTo(Owner().Get<Collider>());
    capsuleCollider = RefTo(Owner().Get<CapsuleCollider>());
}

void Main_Input::Start() {
    Hud::actions().Player.AddCallbacks(this);
    _rigidbody2D = _combat->_rigidbody2D;
    StartRoutine(AnimatorDecide());
}

void Main_Input::Update() {
    // Unscaled time keeps the waits the same length when the game is slowed or paused. A count may
    // sink far below zero; only its sign matters.
    for (float& seconds : pressTime) seconds -= Time().UnscaledDeltaTime();

    // Lying on the floor he is no taller than he is wide, and a shorter capsule would lift him off it.
    const float height = std::max(std::abs(head->Position().y - body->Position().y), kCapsuleWidth);
    capsuleCollider->size = {kCapsuleWidth, height};
    capsuleCollider->offset = {0, height / 2};
    BlendRun();
}

void Main_Input::control(bool value) {
    Main_Input& input = *_main();
    input._control = value;
    if (value) {
        Hud::actions().Enable();
        input._combat->_rigidbody2D->SetType(BodyType::Dynamic);
    } else {
        Hud::actions().Disable();
        input.axisMovement = {0, 0};
        input._animator->SetFloat(Main::State_Move, 0);
    }
    Hud::Current()->display_Button(value);
}

InputAction& Main_Input::ActionOf(Key key) {
    const MainInput::PlayerActions& player = Hud::actions().Player;
    switch (key) {
        case Key::M: return player.Move;
        case Key::X: return player.Attack;
        case Key::A: return player.Phantom;
        default: return player.Dashing;
    }
}

Subscription Main_Input::Action_Key(Key key, Callback callback, bool enabled) {
    // This sets the wait of every key, not just of `key`, which only picks the action to listen
    // to. The callback hangs on the action itself, so it is called even while the keys are
    // blocked.
    pressTime.fill(enabled ? -1 : kBlockedSeconds);
    return ActionOf(key).started.Subscribe(std::move(callback));
}

void Main_Input::SetMovingRestrictions(float min, float max) {
    moving_Min = min;
    moving_Max = max;
}

bool Main_Input::Debounce(Key key) {
    float& seconds = pressTime[static_cast<std::size_t>(key)];
    // A refused press does not restart the wait: after an accepted press, one 0.05 seconds later
    // is dropped, and one 0.12 seconds later counts.
    if (!_control || seconds > 0) return false;
    seconds = kDebounceSeconds;
    return true;
}

void Main_Input::OnMove(const ActionContext& context) {
    if (pressTime[static_cast<std::size_t>(Key::M)] > 0) {
        wind = true;
        axisMovement = {0, 0};
    } else {
        // With a minimum of 0, a stick at -0.7 gives 0 and he cannot go left. The minimum must not
        // exceed the maximum, or `std::clamp` is undefined.
        axisMovement = {std::clamp(context.value.x, moving_Min, moving_Max), context.value.y};
        if (_combat->fight() && _combat->IsTag(Main::Unrestricted)) {
            if (wind) _windAndSword->PlayMove();
            // Letting the stick come to rest arms the sound, the next move plays it and disarms
            // it, and further changes while running stay silent.
            wind = !wind && _combat->StickAtRest();
        }
    }
    if (_animator->GetInt(hero::State_Main) != hero::kGuard) {
        _animator->SetInt(hero::State_Main, _combat->StickAtRest() ? hero::kIdle : hero::kRun);
    }
}

void Main_Input::OnAttack(const ActionContext& context) {
    Event_Button.Raise(Key::X, context);
    switch (context.phase) {
        case ActionPhase::Started: return _combat->StartAttack();
        case ActionPhase::Performed: return _combat->WaitAttack();
        // On release, the difference is how long the key was held.
        default: return _combat->EndAttack(context.time - context.startTime);
    }
}

void Main_Input::OnDashing(const ActionContext& context) {
    Event_Button.Raise(Key::Z, context);
    // Debounce comes last because a yes from it starts the wait; a press outside a fight must not
    // use it up.
    if (context.phase == ActionPhase::Started && _combat->fight() && Debounce(Key::Z)) _combat->StartDashing();
}

void Main_Input::OnDefense(const ActionContext& context) {
    Event_Button.Raise(Key::C, context);
    // Neither phase passes through Debounce, so a release is always handed on and cannot leave the
    // guard up.
    if (context.phase == ActionPhase::Started) _combat->StartDefense();
    if (context.phase == ActionPhase::Canceled) _combat->EndDefense();
}

void Main_Input::OnPhantom(const ActionContext& context) {
    Event_Button.Raise(Key::A, context);
    if (context.phase == ActionPhase::Started && Debounce(Key::A)) _combat->CallPhantom(true);
}

}  // namespace thornveil
