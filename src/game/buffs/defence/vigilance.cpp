/*
 * Turns the endurance spent in a wrestle into balls that circle the hero, then fires them one by
 * one. The start of a wrestle subscribes to its spending and its end. Spending adds to a store,
 * which a timer in the frame update turns into a ball; the end starts a volley that schedules its
 * own next shot until the queue is empty.
 */
#include "game/buffs/defence/vigilance.hpp"

#include "engine/scene/template.hpp"

namespace thornveil {

namespace {

constexpr int kFullTurn = 360;  // degrees, and as many a second
constexpr float kChargeSeconds = 0.4f;
constexpr int kVolleyMilliseconds = 100;

}  // namespace

BuffText PlayerBuff_Vigilance::GetTextData(int level) {
    return {"气团", fmt::format("将角力过程中体力消耗量的{0}%储存为气团,在角力结束后对前方目标造成伤害.",
                                attack.Percent(level))};
}

void PlayerBuff_Vigilance::RoleAction(RoleActions action, const RoleValue& value) {
    const auto* link = std::get_if<std::shared_ptr<WrestleLink>>(&value);
    if (action != RoleActions::StartWrestle || !link) return;
    storing_ = (*link)->Expend.Subscribe([this](float force) { storageForce += force; });
    firing_ = (*link)->End.Subscribe([this](WrestleLink::EndCode /*code*/) {
        storageForce = 0;
        FireNext();
    });
    followTarget = RefTo(Hips());
}

void PlayerBuff_Vigilance::OnUpdate(float deltaTime) {
    rotateAngle = std::fmod(rotateAngle + kFullTurn * deltaTime, static_cast<float>(kFullTurn));
    storageInterval -= deltaTime;
    if (storageInterval <= 0) {
        // Adding the period, not resetting to it, keeps the overshoot: at -0.02 the next wait is
        // 0.38 seconds.
        storageInterval += kChargeSeconds;
        // The store is emptied even when no ball comes of it, so force left over outside a wrestle
        // is dropped.
        const float force = std::exchange(storageForce, 0);
        if (force > 0 && _target->inWrestle) Charge(force);
    }
    // After the charging, so that a new ball is never seen, or fired, anywhere but in its place.
    Circle();
}

void PlayerBuff_Vigilance::Circle() const {
    if (balls.empty()) return;
    // Three balls stand 120 degrees apart; seven stand 51 apart, as the division drops the
    // fraction.
    const int spacing = kFullTurn / static_cast<int>(balls.size());
    float degrees = rotateAngle;
    for (const Ref<BallEnergy>& ball : balls) {
        degrees += static_cast<float>(spacing);
        const float radians = degrees * kRadiansPerDegree;
        ball->Owner().SetPosition(followTarget->Position() + Vec3(std::cos(radians), 0, std::sin(radians)));
    }
}

void PlayerBuff_Vigilance::Charge(float force) {
    BallEnergy& ball = *Instantiate(globalVariables().effects[originalBall]).Get<BallEnergy>();
    ball.attack = Value(attack) * force;
    balls.emplace_back(ball);
}

void PlayerBuff_Vigilance::FireNext() {
    if (balls.empty()) return;
    BallEnergy& ball = *balls.front();
    // Leaves the queue before it flies, so neither Circle nor OnEnd touches a fired ball.
    balls.pop_front();
    ball.Fire(_target->attackTaget, {_target->FacingSign(), 0});
    After(kVolleyMilliseconds, [this] { FireNext(); });
}

void PlayerBuff_Vigilance::OnEnd() {
    PlayerBuff::OnEnd();
    storing_.Cancel();
    firing_.Cancel();
    for (const Ref<BallEnergy>& ball : std::exchange(balls, {})) Destroy(ball->Owner());
}

}  // namespace thornveil
