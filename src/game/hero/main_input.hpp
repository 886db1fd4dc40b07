#pragma once

#include <array>

#include "engine/animation/animator.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/scene/engine.hpp"
#include "game/hero/key.hpp"
#include "game/hero/main_input_actions.hpp"
#include "game/hero/wind_and_sword.hpp"

namespace thornveil {

class Main_Combat;

/// Turns the five actions into the hero's moves (`main_input.cpp`), and runs him about the arena (`locomotion.cpp`).
class Main_Input : public Component, public MainInput::IPlayerActions {
public:
    using Callback = std::function<void(const ActionContext&)>;

    /// Raised first in each button's callback.
    Event<Key, const ActionContext&> Event_Button;

    Ref<Object> head;  ///< The capsule reaches from `body` up to here.
    Ref<Object> body;  ///< The model, which is turned to face left or right.
    Ref<Animator> _animator;
    Ref<WindAndSword> _windAndSword;
    Ref<CapsuleCollider> capsuleCollider;
    Ref<Collider> _collider;

    Vec2 axisMovement{0};  ///< The stick, its x held within the two limits.
    float moving_Min = -1;
    float moving_Max = 1;
    float moving = 0;  ///< The run blend: 1 forward, -1 backward.

    static Ref<Main_Input>& _main() { return RunState<Ref<Main_Input>>(); }
    /// Whether the player drives the hero. Taking control away lets go of every key and hides the controls.
    static bool control() { return _main()->_control; }
    static void control(bool value);
    /// The action that a key stands for where one is chosen by data. `C` picks the dash, as `Z` does.
    static InputAction& ActionOf(Key key);

    float moveSpeed() const;
    /// The body's speed sideways, plus its speed upward.
    float rigidbody_Force() const;
    void SetMovingRestrictions(float min, float max);
    /// Turns toward the stick, unless he is guarding.
    void ChangeDirection();
    /// Fades to idle, guard or run, whichever the keys ask for.
    void PlayeMainState();
    /// Lets a scene wait for one key: blocks or frees moving, dashing and the phantom key, and calls `callback` on
    /// each press of `key` for as long as the answer is kept.
    Subscription Action_Key(Key key, Callback callback, bool enabled);

    void OnMove(const ActionContext& context) override;
    void OnAttack(const ActionContext& context) override;
    void OnDashing(const ActionContext& context) override;
    void OnDefense(const ActionContext& context) override;
    void OnPhantom(const ActionContext& context) override;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// Whether a fresh press counts, and if so ignores the next for a moment.
    bool Debounce(Key key);
    void BlendRun();
    void Run();
    bool IsFreeToRun() const;
    Routine AnimatorDecide();
    Routine SwitchingState();

    Ref<Main_Combat> _combat;
    Ref<Body> _rigidbody2D;
    std::array<float, 5> pressTime{};  ///< By key: real seconds for which it is ignored.
    bool _control = false;
    bool wind = false;  ///< The next move sounds the blade.
};

}  // namespace thornveil
