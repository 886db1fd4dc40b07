/*
 * Heals the hero a little each frame once a countdown has run out; every wound starts that
 * countdown afresh. Healing and effect run together, only while he is alive and below full health.
 */
#include "game/buffs/defence/restore_hp.hpp"

namespace thornveil {

BuffText PlayerBuff_RestoreHP::GetTextData(int level) {
    return {"恢复",
            fmt::format("{0}秒未收到伤害后,每秒恢复{1}%最大血量.", restoreTime.Whole(level), value.FinePercent(level))};
}

void PlayerBuff_RestoreHP::RoleAction(RoleActions action, const RoleValue& payload) {
    if (!IsWound(action, payload)) return;
    ShowHealing(false);
    hitTime = Value(restoreTime);
}

void PlayerBuff_RestoreHP::OnUpdate(float deltaTime) {
    if (hitTime > 0) {
        hitTime -= deltaTime;
        return;
    }
    const auto full = static_cast<float>(_target->MaxHP());
    ShowHealing(_target->HP < full && !_target->isDeath);
    if (!effectsPlayer) return;
    _target->HPLoss(-Value(value) * full * deltaTime);
    effects->SetPosition(_target->position());
}

void PlayerBuff_RestoreHP::ShowHealing(bool shown) {
    // Swaps in the new state and compares it with the old, so the particles start or stop only on
    // a change.
    if (std::exchange(effectsPlayer, shown) == shown) return;
    shown ? PlayEffect(_target->position()) : StopEffect();
}

}  // namespace thornveil
