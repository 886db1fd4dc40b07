/*
 * Decides what the phantom key does from the animator state the hero is in: it dodges, skips to
 * the next blow of the chain, or strikes out of a guard or a dodge. Other states ignore the key,
 * as does a running lock or a forewarning.
 */
#include "game/data/motion.hpp"
#include "game/hero/main.hpp"

namespace thornveil {

namespace {

constexpr int kChainLength = 4;
constexpr float kDodgeOutAfter = 0.4f;  // of the counter strike
constexpr float kCounterUntil = 0.6f;   // of the state after a guard
constexpr float kNearlySettled = 1.5f;  // units of a dodge left to slide

std::string ChainState(int step) {
    return Main::Attack + std::to_string(step);
}

}  // namespace

void Main_Combat::CallPhantom(bool red) {
    if (lockTime > 0 || inForewarning) return;
    const float played = _animator->Current().normalisedTime;
    InputAction& key = Hud::actions().Player.Phantom;

    if (IsName(hero::kCounterStrike)) {
        if (played > kDodgeOutAfter) Dodge(true);
    } else if (IsTag(Main::Attack)) {
        SkipToNextBlow(red);
    } else if (IsTag(Main::After_Defense)) {
        // The lock is set even when the press comes too late, so hammering the key cannot hit the
        // window by luck.
        lockTime = 0.1f;
        if (played < kCounterUntil) StartAttackInterrupt(key);
    } else if (IsTag(Main::Dashing)) {
        const bool dodged = _animator->GetFloat(Main::State_Dashing) == -1;
        // Only a dodge that has almost stopped sliding, with at least `ShareOfSTR(2)` left, may
        // turn into an attack.
        if (!dodged || STR < ShareOfSTR(2) || Extend_C::GetDashDistance(*_rigidbody2D, true) > kNearlySettled) return;
        STRLoss(0, 1);
        StartAttackInterrupt(key);
    } else if (IsName(hero::kGuardBroken)) {
        FaceStick();
        Dodge(true);
        STRLoss(10, kHalveWait);
    }
}

void Main_Combat::SkipToNextBlow(bool red) {
    // Anything above zero is enough to pay with, even if it is less than the cost.
    if (STR <= 0) return;
    STRLoss(ShareOfSTR(4), 1);

    int step = 1;
    while (step <= kChainLength && !IsName(ChainState(step))) ++step;
    if (step > kChainLength) return;
    // Steps run from 1 to 4 and wrap: 2 gives 2 % 4 + 1 = 3, and 4 gives 0 + 1 = 1.
    const int next = step % kChainLength + 1;

    CreatePhantom(red ? hero::kCyan : hero::kRed, 1);  // Despite its name, the flag picks cyan.
    _animator->Play(ChainState(next), Entry::Normalised(fastAttacks.at(next)));
    FaceStick();
    hit_Time = -1;
    attack_Time += 0.1f;
    RoleAction(RoleActions::RapidAttack);
}

}  // namespace thornveil
