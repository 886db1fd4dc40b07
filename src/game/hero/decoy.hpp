#pragma once

#include "game/hero/main_combat.hpp"

namespace thornveil {

/// The unseen decoy that a dodge leaves behind. It takes one blow in the hero's place.
class Main_Combat::Zav_1 : public Component, public IReceiveAttack {
public:
    static Zav_1& Create(Vec3 position, float height, int layer);
    /// `action` runs if the decoy is struck within `time` seconds.
    void Initialization(float time, std::function<void()> action);

    Object& transform() const override { return Owner(); }
    HitType ReceiveAttack(const HitData_Enemy& value) override;
    float HPLoss(float /*value*/) override { return 0; }

private:
    Routine Expire(float time);
    void Vanish();

    std::function<void()> A;
};

}  // namespace thornveil
