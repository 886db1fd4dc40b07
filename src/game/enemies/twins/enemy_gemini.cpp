/*
 * Carries a twin through one attack: the number from GetAttackIndex picks the state to fade to,
 * AttackMethod runs once the fade is allowed, and he returns to rest afterwards.
 */
#include "game/enemies/twins/enemy_gemini.hpp"

namespace thornveil::ZavAI {

namespace {

using Words = AnimatorVocabulary;

constexpr float kAttackFadeSeconds = 0.1f;
constexpr float kRestFadeSeconds = 0.15f;

}  // namespace

Routine Enemy_Gemini::MainAttackMethod() {
    co_await NextFrame();
    attackIndex = GetAttackIndex();
    co_await PreAttackProcess(A_A(), OwnDash());
    co_await StartAttack(attackIndex, {});
    if (!IsTag(Words::Unrestricted)) co_await CrossFadeWhenAllowed(Words::MoveOrIdle, kRestFadeSeconds);
    getHurtLevel = 受伤反馈::一级;
}

Routine Enemy_Gemini::StartAttack(int index, std::any /*condition*/) {
    fight(true);
    if (!IsTag(Words::Attack)) {
        co_await CrossFadeWhenAllowed(fmt::format("{0}_{1}", Words::Attack, index), kAttackFadeSeconds);
        co_await AttackMethod();
    }
    // Cleared on both paths; if an attack was playing already, only the wait for its end is left.
    fight(false);
    co_await WhileAttacking();
}

}  // namespace thornveil::ZavAI
