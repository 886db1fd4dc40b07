#pragma once

#include "content/fighters/opponent_rig.hpp"
#include "game/combat/wrestle_link.hpp"
#include "support/fight_test.hpp"

namespace thornveil {

/// A plain opponent in the traitor's body. He stands where he is put and swings only when told.
class Partner : public ZavAI::ComBatAI_A {
public:
    bool fences = false;  ///< Guards and can be broken; otherwise he just takes the damage.
    std::vector<HitData_Enemy> taken;
    std::vector<HitType> answers;  ///< The hero's, to his blows.

    void Swing(攻击类型 type) {
        blow_.type_Attack = type;
        CrossFadeInFixedTime("Attack_3", 0, true);
    }
    /// Seconds until the swing's blade is armed.
    float SecondsToBlow() const {
        const Clip& clip = *_animator->CurrentClips().at(0).clip;
        const auto arming =
            std::ranges::find_if(clip.events, [](const auto& event) { return event.id >= kFirstAttackId; });
        return arming->time - NormalisedTime() * clip.length;
    }

    Routine MainAttackMethod() override { co_return; }
    Routine StartAttack(int, std::any) override { co_return; }
    const AttackData* GetAttackData(int) const override { return &blow_; }
    void Event(int value) override {
        if (value == 0 || value >= kFirstAttackId) _weapon->SetActive(value, false);
    }
    HitType ReceiveAttack(const HitData_Enemy& value) override {
        taken.push_back(value);
        if (IsBrokenBy(value, 0.5f)) return Interrupt(value);
        return fences ? ReceiveAsFencer(value) : Endure(value);
    }
    HitType HitObject(const HitData_Wepon& value) override {
        const HitType answer = ComBatAI_A::HitObject(value);
        if (answer != HitType::空) answers.push_back(answer);
        return answer;
    }
    WrestleOffer Wrestle(const HitData& value) override { return OfferWrestle(value, {.state = "B_EX"}); }

private:
    AttackData blow_{.recoveryTime = 1};
};

/// The hero against a `Partner`, who has ATK 200, no defence, 5000 hit points and 2000 endurance.
class HeroTest : public FightTest {
protected:
    static constexpr float kSwordLength = 1.5f;

    void Meet(float gap = kSwordLength, float framesPerSecond = 60) {
        Begin(0, 10, {.framesPerSecond = framesPerSecond});
        Destroy(Opponent().Owner());
        Instantiate(Template{"Partner", [&](Object& root) {
                                 partner = RefTo(root.Add<Partner>());
                                 RigOpponent(*partner, "traitor");
                                 partner->parameters.attributes = {200, 0, 5000, 2000, 1, 1};
                                 root.SetPosition({gap, 0, 0});
                             }});
        playtest::Session::Training().target = partner;
        game->Frame();
        partner->towards_Target(true);
        actions.clear();
        listening_ = Hero().Event_RoleAction.Subscribe([this](RoleActions action, const RoleValue& value) {
            actions.push_back(action);
            if (action != RoleActions::StartWrestle) return;
            std::get<std::shared_ptr<WrestleLink>>(value)->End.Subscribe(Hero(),
                                                                         [this](auto code) { ends.push_back(code); });
        });
    }

    /// Starts a swing and plays on until `lead` seconds before it is armed.
    void SwingUntil(攻击类型 type, float lead) {
        partner->Swing(type);
        game->RunUntil([&] { return partner->SecondsToBlow() <= lead; });
    }
    /// Plays on until the hero has answered a blow.
    std::optional<HitType> Answer() {
        if (!game->RunUntil([this] { return !partner->answers.empty(); }, 2)) return std::nullopt;
        return std::exchange(partner->answers, {}).front();
    }
    bool Raised(RoleActions action) const { return std::ranges::find(actions, action) != actions.end(); }
    std::vector<int> IdsTaken() const {
        std::vector<int> ids;
        for (const HitData_Enemy& blow : partner->taken) ids.push_back(blow.hitData.id);
        return ids;
    }

    Ref<Partner> partner;
    std::vector<RoleActions> actions;
    std::vector<WrestleLink::EndCode> ends;

private:
    Subscription listening_;
};

}  // namespace thornveil
