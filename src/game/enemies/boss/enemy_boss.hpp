#pragma once

#include <array>

#include "game/combat/phantom.hpp"
#include "game/data/object_pooling.hpp"
#include "game/enemies/combat_ai_a.hpp"

namespace thornveil::ZavAI {

/// The boss. He strings three to five attacks together, answers a guard with an escape or a counter, and sends red
/// afterimages to strike in his place. The class is split by what it does: `enemy_boss.cpp` (choosing), `defence.cpp`,
/// `afterimages.cpp` (with the dashes), `light_attacks.cpp` and `heavy_attacks.cpp`.
class Enemy_Boss : public ComBatAI_A, public IPhantom {
public:
    /// The result of a blow, and whoever is waiting for it.
    template <class T>
    struct Data_Action {
        T data{};
        Subscription action;
        bool abandoned = false;  ///< Its attack was interrupted.
    };
    class Move;

    // Clip events that start a strike, which are also the strikes' attack ids.
    static constexpr int B1_Tag = 103;
    static constexpr int B2_Tag = 104;
    static constexpr int B3_Tag = 105;
    static constexpr int C_tag = 106;

    static constexpr float B1_Distance = 7;  ///< How far beyond the hero the first two lunges carry.
    static constexpr float B2_Distance = 5;  ///< The step back.
    static constexpr float B3_Distance = 4;  ///< The dash, and the room that it and the leap need.
    /// The normalised time at which each light attack is over.
    static constexpr std::array endTimes{0.6f, 0.7f, 0.8f};
    static constexpr int kLastLightAttack = 3;
    static constexpr Color kRed{1, 0, 0, 1};

    bool 变换击 = false;      ///< "Changing strike": a light attack may answer guards with an escape.
    bool 直接变换击 = false;  ///< "At once": it does so at the first guard.
    /// For the red afterimages: the clip that they strike with, and the one that the counter's waits in.
    std::array<const Clip*, 2> clips{};
    Color _color;  ///< Of the marks that his plain dashes leave.
    ObjectPooling<Phantom> phantoms;
    /// What the next blow does, in place of what its id says.
    const AttackData* attackData = nullptr;
    bool first = false;  ///< His first sequence has begun.

    Routine MainAttackMethod() override;
    Routine PreAttackProcess(AttackEntry data, DashModule dash) override;
    /// 1 to 3 are the light attacks, 4 to 6 the heavy. `condition` may be a `std::array<bool, 2>` of the two flags.
    Routine StartAttack(int index, std::any condition) override;
    const AttackEntry& A_A() const override { return AttackAttributes.at(attackIndex <= kLastLightAttack ? 0 : 1); }
    const AttackData* GetAttackData(int Id) const override;
    void Event(int value) override;

    HitType ReceiveAttack(const HitData_Enemy& value) override;
    WrestleOffer Wrestle(const HitData& value) override;
    bool CanHitObject(const HitData_Wepon& value) override;
    HitData_Enemy GetHItData(const HitData_Wepon& value) override;
    void After_HitObject(const HitData_Wepon& value, HitType type) override;

    Phantom& CreatePhantom(Color color, float endTime) override;
    /// One that slides on at `force`.
    Phantom& CreatePhantom(Color color, Vec2 force, float endTime);

    using ComBatAI_A::Dash;
    using ComBatAI_A::DashBack;
    /// A dash that stops dead, and leaves a mark when it is long or black.
    Routine Dash(float dashDistance, float stopDistance, float animatorBranch, Color color);
    Routine DashBack(float distance) override;
    /// Dashes backwards into a strike.
    Routine Dash_Attack(std::string nextClip, float distance, float stopDistance, Color color);

    Routine A_B(int index);
    /// The cross strike.
    Routine C_A(int index);
    Routine B_1();
    Routine B_2();
    Routine B_3();

    void OnDestroy() override;

protected:
    void StartMethod() override;
    bool WantsToAttack() const override;

private:
    using Catcher = std::shared_ptr<Data_Action<HitType>>;

    DashModule MarkedDash();
    Routine FollowUp();
    HitType Hurt(const HitData_Enemy& value);
    HitType Defense(const HitData_Enemy& value, int state);
    HitType ReceiveWhileWindingUp(const HitData_Enemy& value);

    static Routine Null_Loop();
    Routine P_DashAttack(Ref<Phantom> P, float D);
    bool StrikeAsPhantom(Phantom& P, Vec3 from, Vec3 hand);
    void SendRed(Phantom& P, const Phantom::Clips& shown, float playtime, float weight, Routine routine) const;
    Routine Subroutine(Ref<Phantom> P, Catcher catcher);
    Routine SubRoutine_P(Ref<Phantom> P);

    Routine Escape(std::shared_ptr<Move> move, int index);
    Routine Back(std::shared_ptr<Move> move, int index);
    Routine Fron(std::shared_ptr<Move> move);

    Routine SubRoutine(std::shared_ptr<Move> move, std::string nextClip, int dataIndex, float D);
    void AwaitSlash(Move& move);
    Routine SecondSlash(std::shared_ptr<Move> move);
    Routine B_2_3(std::shared_ptr<Move> move);
    Routine A(std::shared_ptr<Move> move, bool dash);
    Routine B(std::shared_ptr<Move> move);
    Routine AnswerGuard(std::shared_ptr<Move> move, Ref<Phantom> P);
    Routine SubRoutine(Ref<Phantom> P);
    /// Until the move's blow has met something, or he has slid to below `belowSpeed`; never during a wrestle.
    Wait UntilResult(const Move& move, float belowSpeed = Extend_C::StopBaseForce);
};

/// The launch speed that slides a body that far, which is how he measures what is left of a slide.
inline float SpeedToSlide(float distance) {
    return Extend_C::D_F().Evaluate(distance);
}

}  // namespace thornveil::ZavAI
