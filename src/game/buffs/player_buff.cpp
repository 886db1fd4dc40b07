/*
 * Carries a hero buff from start to end and holds the helpers its kinds share. Starting makes the
 * optional effect object and subscribes to the fighter's role actions, which then reach the
 * virtual handler; ending undoes both. The effect helpers and the area search read the effect
 * object, so they need a buff that was given an effect key.
 */
#include "game/buffs/player_buff.hpp"

#include <set>

#include "engine/audio/audio_source.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/template.hpp"
#include "game/data/scene_helpers.hpp"
#include "game/data/settings_registry.hpp"

namespace thornveil {

PlayerBuff* PlayerBuff::HeldBy(const CombatModule& fighter, int id) {
    const auto held = std::ranges::find(fighter.buffList, id, &BuffBase::id);
    return held == fighter.buffList.end() ? nullptr : dynamic_cast<PlayerBuff*>(held->get());
}

void PlayerBuff::LevelUP() {
    // At the limit of 3 the level stays put. Before the buff is bound there is no fighter to
    // update.
    level = std::min(level + 1, levelLimit);
    if (_target) _target->UpdateCharacterAttributes();
}

void PlayerBuff::OnStart() {
    if (effectKey_) {
        effects = RefTo(Instantiate(globalVariables().effects[effectKey_]));
        if (auto* source = effects->Get<AudioSource>()) SettingsRegistry::BindingEffectVol(*source);
    }
    listening_ = _target->Event_RoleAction.Subscribe(
        [this](RoleActions action, const RoleValue& value) { RoleAction(action, value); });
}

void PlayerBuff::OnEnd() {
    enable = false;
    listening_.Cancel();
    _target->UpdateCharacterAttributes();
    if (!effects) return;
    // The volume binding goes first, while the audio source still exists.
    if (auto* source = effects->Get<AudioSource>()) SettingsRegistry::UnBindingEffectVol(*source);
    Destroy(*effects);
}

void PlayerBuff::After(int milliseconds, std::function<void()> step) {
    StartDetached(Delay(RefTo(*this), milliseconds, std::move(step)));
}

Routine PlayerBuff::Delay(Ref<PlayerBuff> buff, int milliseconds, std::function<void()> step) {
    co_await Milliseconds(milliseconds);
    // Checked after the wait, not before: by then the buff may be destroyed or without a fighter,
    // and a step that captures the buff must not run.
    if (buff && buff->_target) step();
}

void PlayerBuff::PlayEffect(Vec3 position) const {
    effects->SetPosition(position);
    Extend_C::PlayParticles(*effects);
}

void PlayerBuff::StopEffect() const {
    Extend_C::StopParticles(*effects);
}

Object& PlayerBuff::Hips() const {
    Object* hips = _target->_animator ? _target->_animator->Bone("Hips") : nullptr;
    return hips ? *hips : _target->Owner();
}

const AttackHitData* PlayerBuff::CleanHit(RoleActions action, const RoleValue& value) {
    const auto* hit = action == RoleActions::AttackHit ? std::get_if<AttackHitData>(&value) : nullptr;
    return hit && hit->result == HitType::击中 && hit->weapon.target ? hit : nullptr;
}

bool PlayerBuff::IsWound(RoleActions action, const RoleValue& value) {
    const auto* amount = std::get_if<float>(&value);
    return action == RoleActions::HPChange && amount && *amount >= 0;
}

std::vector<HitData_Wepon> PlayerBuff::TargetsAround(Vec3 centre, float radius) const {
    std::vector<HitData_Wepon> targets;
    std::set<int> found;
    for (const Ref<HitShape>& shape : Physics3D::OverlapSphere(centre, radius, _target->attackTaget)) {
        auto* target = Extend_A::TryGetScriptFromTransform<IReceiveAttack>(shape->Owner());
        // A body with several shapes turns up once for each; the set of ids lets only the first
        // through, so three shapes of one target make one record.
        if (!target || !found.insert(target->id).second) continue;
        targets.push_back(
            {RefTo(target), {.position_HitPoint = shape->Owner().Position(), .position_Wepon = effects->Position()}});
    }
    return targets;
}

}  // namespace thornveil
