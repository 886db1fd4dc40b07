/*
 * Records a Sight of the fight each frame and hands back an older one, so that a bot reacts late
 * as a person would. See gathers the hero's and the opponent's state; Look keeps the queue in
 * order of time and must be called every frame to have something old enough to answer with.
 */
#include "playtest/bots/eyes.hpp"

#include "engine/core/hash.hpp"
#include "game/combat/attack_detection.hpp"
#include "game/hero/main.hpp"

namespace thornveil::playtest {

namespace {

std::optional<攻击类型> TrailOf(const ZavAI::ComBatAI_A& opponent) {
    for (const IAttackDetection* weapon : opponent.Owner().GetAllInChildren<IAttackDetection>()) {
        // The first active weapon decides; one without attack data counts as an ordinary blow.
        if (!weapon->isActive()) continue;
        const AttackData* blow = opponent.GetAttackData(weapon->attributeID);
        return blow ? blow->type_Attack : 攻击类型::普通攻击;
    }
    return std::nullopt;
}

bool IsAnythingFlying() {
    return std::ranges::any_of(Engine::Current().Objects().All(), [](const auto& object) {
        // Only objects without a parent count, which leaves out weapons attached to a fighter, and
        // those at a height of 0.3 or less are ignored.
        const auto* thrown = object->Parent() ? nullptr : object->template Get<IAttackDetection>();
        return thrown && thrown->isActive() && object->Position().y > 0.3f;
    });
}

Sight See(const ZavAI::ComBatAI_A& opponent) {
    const Main_Combat& hero = Main::GetCombat();
    const Animator& animator = *opponent._animator;
    // During a transition the state being entered is used, so a new attack shows from the start of
    // its blend. Its hash is mixed with the controller's name to tell apart states of the same
    // name in different controllers.
    const StateInfo pose = animator.IsInTransition() ? animator.Next() : animator.Current();
    const float gap = opponent.position().x - hero.position().x;
    return {
        .time = Time().RealNow(),
        .gap = gap,
        .facing = gap * hero.FacingSign() >= 0,
        .endurance = hero.STR / static_cast<float>(hero.MaxSTR()),
        .opponentEndurance = opponent.STR / static_cast<float>(opponent.MaxSTR()),
        .justGuarded = hero.IsTag(Main::After_Defense) || hero.NextTag(Main::After_Defense),
        .guardBroken = hero.IsName(hero::kGuardBroken),
        .swinging = hero.IsTag(Main::Attack),
        .wrestling = hero.inWrestle,
        .forewarned = hero.inForewarning,
        .finisherOffered = hero.ignoreAttack,
        .move = pose.IsTag(Main::Attack) ? pose.nameHash ^ NameHash(animator.ControllerName()) : 0,
        .moveProgress = pose.normalisedTime,
        .moveSeconds = pose.length,
        .trail = TrailOf(opponent),
        .opponentReeling = opponent.IsTag(Main::Interrupt) || opponent.IsTag(Main::GetHurt),
        .somethingFlying = IsAnythingFlying(),
    };
}

}  // namespace

std::optional<Sight> Eyes::Look(const ZavAI::ComBatAI_A& opponent) {
    const double newest = Time().RealNow() - kLatenessSeconds;
    // What was seen before a break in play is no longer news.
    if (!seen_.empty() && seen_.back().time < newest) seen_.clear();
    // At time 1.0 the limit is 0.75: of sights at 0.6, 0.7 and 0.8, the first is dropped and 0.7
    // is returned. Until a sight is a quarter of a second old, the answer is empty.
    seen_.push_back(See(opponent));
    while (seen_.size() > 1 && seen_[1].time <= newest) seen_.pop_front();
    return seen_.front().time <= newest ? std::optional(seen_.front()) : std::nullopt;
}

}  // namespace thornveil::playtest
