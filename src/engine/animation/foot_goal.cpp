#include "engine/animation/foot_goal.hpp"

namespace thornveil {
namespace {

/// Turns `bone` so that its child `end` points at `target`.
void Aim(Object& bone, const Object& end, Vec3 target) {
    const Vec3 origin = bone.Position();
    bone.SetRotation(FromToRotation(end.Position() - origin, target - origin) * bone.Rotation());
}

}  // namespace

void FootGoal::ApplyTo(Object& foot) const {
    Object& shin = *foot.Parent();
    Object& thigh = *shin.Parent();
    const Vec3 hip = thigh.Position();
    const Vec3 knee = shin.Position();
    const Vec3 target = foot.Position() + shift;
    const Quat rotation = turn * foot.Rotation();

    const float upper = glm::distance(hip, knee);
    const float lower = glm::distance(knee, foot.Position());
    const float reach = std::clamp(glm::distance(hip, target), std::abs(upper - lower) + 1e-4f, upper + lower);
    const float along = (upper * upper - lower * lower + reach * reach) / (2 * reach);
    const float out = std::sqrt(std::max(0.0f, upper * upper - along * along));

    // A straight leg has no plane of its own, so the knee leans a little toward the toes.
    const Vec3 pole = knee - hip + foot.Rotation() * Vec3(0, 0, 0.01f);
    const Vec3 axis = Normalized(target - hip);
    Aim(thigh, shin, hip + axis * along + Normalized(pole - axis * glm::dot(pole, axis)) * out);
    Aim(shin, foot, target);
    foot.SetRotation(rotation);
}

}  // namespace thornveil
