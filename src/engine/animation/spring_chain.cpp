#include "engine/animation/spring_chain.hpp"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

namespace thornveil {
namespace {

constexpr float kLongestStep = 1.0f / 240;  // Seconds.
constexpr float kSettleSeconds = 0.6f;     // Also the longest gap that is simulated: after more, the chain starts anew.
constexpr float kTeleportDistance = 2.5f;  // Units moved between two drawings that no dash explains.
constexpr float kGravity = 9.81f;          // Units/s².
constexpr float kFloorClearance = 0.03f;   // Units above the model's origin.

/// Drag grows by this much a second for each unit a second of air speed. So cloth follows the path of a dash and stops
/// with it, where a chain of weights would whip on past its owner.
constexpr float kDragBySpeed = 5;

/// A link stays within this angle's cosine of where the link before it would point it, so a chain never folds up.
constexpr float kSharpestBend = 0.8f;

/// Pulling a tail into place moves only that tail. This share of the pull is fed back into the link before it, which
/// would otherwise behave as if it were infinitely heavier.
constexpr float kPullBack = 0.9f;

// The breeze blows toward the model's back, whichever way it faces, in gusts, with ripples that run down the chain.
constexpr float kBreezeSpeed = 2.6f;  // Units/s.
constexpr float kGustShare = 0.35f;
constexpr double kGustRate = 1.3;  // Radians/s.
constexpr float kRippleShare = 0.75f;
constexpr double kRippleRate = 7.5;  // Radians/s.
constexpr double kRippleLag = 1.1;   // Radians a link.

Vec3 Apply(const Mat4& matrix, const Vec3& point) {
    return matrix * Vec4(point, 1);
}

Vec3 WithinBend(Vec3 direction, Vec3 straight) {
    const float cosine = glm::dot(direction, straight);
    if (cosine >= kSharpestBend) return direction;
    const Vec3 aside = Normalized(direction - straight * cosine);
    return Normalized(straight * kSharpestBend + aside * std::sqrt(1 - kSharpestBend * kSharpestBend));
}

}  // namespace

std::vector<bool> SpringBones(const Model& model) {
    std::vector<bool> inChain(model.bones.size());
    for (size_t i = 0; i < model.bones.size(); ++i) {
        const bool continuesChain = i > 0 && model.bones[i].parent == i - 1 && inChain[i - 1];
        inChain[i] = continuesChain || model.bones[i].spring;
    }
    return inChain;
}

SpringChain::SpringChain(const Model& model, size_t firstBone, const SpringSettings& settings)
    : settings_(settings), clock_(static_cast<double>(firstBone)) {
    // Bones are stored depth first, so a first child follows its parent directly.
    size_t bone = firstBone;
    for (; bone + 1 < model.bones.size() && model.bones[bone + 1].parent == bone; ++bone) {
        links_.push_back({.bone = bone, .tailOffset = model.bones[bone + 1].rest.position});
    }
    const BonePose& last = model.bones[bone].rest;
    links_.push_back({.bone = bone, .tailOffset = glm::conjugate(last.rotation) * last.position});
}

void SpringChain::Advance(float seconds, const Mat4& modelToWorld, std::span<Mat4> bones) {
    const bool turned = glm::dot(Vec3(modelToWorld[2]), Vec3(modelToWorld_[2])) < 0;
    const bool teleported = glm::distance(modelToWorld[3], modelToWorld_[3]) > kTeleportDistance;
    if (turned || teleported) Carry(modelToWorld * glm::inverse(modelToWorld_));
    modelToWorld_ = modelToWorld;

    root_ = modelToWorld * bones[links_.front().bone][3];
    for (Link& link : links_) link.modelled = Apply(modelToWorld * bones[link.bone], link.tailOffset);

    if (!settled_ || seconds > kSettleSeconds) {
        Settle();
    } else {
        Simulate(seconds);
    }
    Bend(bones);
}

void SpringChain::Carry(const Mat4& change) {
    rootBefore_ = Apply(change, rootBefore_);
    for (Link& link : links_) {
        link.tail = Apply(change, link.tail);
        link.modelledBefore = Apply(change, link.modelledBefore);
        link.velocity = change * Vec4(link.velocity, 0);
    }
}

void SpringChain::Settle() {
    settled_ = true;
    rootBefore_ = root_;
    for (Link& link : links_) {
        link.tail = link.modelledBefore = link.modelled;
        link.velocity = Vec3(0);
    }
    Simulate(kSettleSeconds);
}

void SpringChain::Simulate(float seconds) {
    if (seconds <= 0) return;
    const int steps = static_cast<int>(std::ceil(seconds / kLongestStep));
    for (int i = 1; i <= steps; ++i) {
        Step(seconds / static_cast<float>(steps), static_cast<float>(i) / static_cast<float>(steps));
    }
    rootBefore_ = root_;
    for (Link& link : links_) link.modelledBefore = link.modelled;
}

void SpringChain::Step(float seconds, float progress) {
    clock_ += seconds;
    const float floor = modelToWorld_[3].y + kFloorClearance;

    Vec3 head = glm::mix(rootBefore_, root_, progress);
    Vec3 modelledHead = head;
    Quat turn = kNoRotation;  // Of the link before, from its modelled direction.
    for (size_t i = 0; i < links_.size(); ++i) {
        Link& link = links_[i];
        const Vec3 modelled = glm::mix(link.modelledBefore, link.modelled, progress);
        const Vec3 pull = (modelled - link.tail) * settings_.stiffness - Vec3(0, kGravity * settings_.gravity, 0);
        const Vec3 breeze = Breeze(i);
        const float drag = settings_.damping + kDragBySpeed * glm::distance(link.velocity, breeze);
        link.velocity = breeze + (link.velocity + pull * seconds - breeze) / (1 + drag * seconds);

        const Vec3 free = link.tail + link.velocity * seconds;
        const Vec3 wanted{free.x, std::max(free.y, floor), free.z};
        const Vec3 stiff = modelled - modelledHead;
        Vec3 direction = Normalized(wanted - head);
        if (i > 0) direction = WithinBend(direction, Normalized(turn * stiff));
        turn = FromToRotation(stiff, direction);
        link.tail = head + direction * glm::length(stiff);
        link.correction = link.tail - free;
        head = link.tail;
        modelledHead = modelled;
    }
    for (size_t i = 0; i < links_.size(); ++i) {
        const Vec3 pullBack = i + 1 < links_.size() ? links_[i + 1].correction * kPullBack : Vec3(0);
        links_[i].velocity += (links_[i].correction - pullBack) / seconds;
    }
}

Vec3 SpringChain::Breeze(size_t link) const {
    const auto gust = static_cast<float>(std::sin(clock_ * kGustRate));
    const auto ripple = static_cast<float>(std::sin(clock_ * kRippleRate - static_cast<double>(link) * kRippleLag));
    const Vec3 backward = -Normalized(Vec3(modelToWorld_[2]));
    return (backward + Vec3(0, ripple * kRippleShare, 0)) * (1 + gust * kGustShare) * kBreezeSpeed * settings_.wind;
}

void SpringChain::Bend(std::span<Mat4> bones) const {
    const Mat4 worldToModel = glm::inverse(modelToWorld_);
    Vec3 head = bones[links_.front().bone][3];
    Quat turn{1, 0, 0, 0};  // Handed down the chain, so that a flat strip does not twist from link to link.
    for (const Link& link : links_) {
        Mat4& bone = bones[link.bone];
        const Vec3 stiff = bone * Vec4(link.tailOffset, 0);
        turn = FromToRotation(turn * stiff, Apply(worldToModel, link.tail) - head) * turn;
        bone[3] = {0, 0, 0, 1};
        bone = Compose(head, turn, Vec3(1)) * bone;
        head += turn * stiff;
    }
}

}  // namespace thornveil
