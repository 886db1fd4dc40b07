#pragma once

#include "game/buffs/ball_energy.hpp"
#include "game/buffs/player_buff.hpp"

#include <deque>

namespace thornveil {

/// "气团", the ball of breath: what a wrestle costs the hero gathers in balls that circle him, and fly when it ends.
class PlayerBuff_Vigilance final : public PlayerBuff {
public:
    static constexpr int kId = 6;
    static constexpr const char* originalBall = "PlayerBuff_Vigilance";  ///< The effect template of its balls.
    static constexpr BuffCurve attack{"PlayerBuff_Vigilance_attack"};

    PlayerBuff_Vigilance() : PlayerBuff(kId) {}
    static BuffText GetTextData(int level);

private:
    void RoleAction(RoleActions action, const RoleValue& value) override;
    void OnUpdate(float deltaTime) override;
    void OnEnd() override;

    void Circle() const;
    void Charge(float force);
    void FireNext();

    std::deque<Ref<BallEnergy>> balls;
    Ref<Object> followTarget;
    float storageForce = 0;        ///< Endurance spent since the last ball.
    float storageInterval = 0.5f;  ///< Seconds to the next.
    float rotateAngle = 0;         ///< Degrees.
    Subscription storing_;
    Subscription firing_;
};

}  // namespace thornveil
