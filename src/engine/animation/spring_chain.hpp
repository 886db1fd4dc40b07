#pragma once

#include <span>
#include <vector>

#include "engine/animation/model.hpp"

namespace thornveil {

/// For each bone of the model, whether it belongs to a chain: a bone with spring settings and the first children below
/// it.
std::vector<bool> SpringBones(const Model& model);

/// A scarf, a lock of hair or a coat tail: bones whose tails are simulated in the world, so that they trail.
class SpringChain {
public:
    /// The chain that starts at `firstBone`.
    SpringChain(const Model& model, size_t firstBone, const SpringSettings& settings);

    /// Lets `seconds` pass while the chain's owner moves to the pose `bones` (each bone's matrix in the model's space)
    /// and the place `modelToWorld`, then bends the chain's own entries of `bones`.
    void Advance(float seconds, const Mat4& modelToWorld, std::span<Mat4> bones);

private:
    struct Link {
        size_t bone = 0;
        Vec3 tailOffset{0};  ///< In the bone's own space.
        Vec3 tail{0};        ///< This and the rest are in the world.
        Vec3 velocity{0};
        Vec3 modelledBefore{0};  ///< Where the tail would be on a stiff chain, at the start and the end of an Advance.
        Vec3 modelled{0};
        Vec3 correction{0};  ///< How far the latest step moved the tail to keep the link's length.
    };

    void Carry(const Mat4& change);
    void Settle();
    void Simulate(float seconds);
    void Step(float seconds, float progress);
    Vec3 Breeze(size_t link) const;
    void Bend(std::span<Mat4> bones) const;

    SpringSettings settings_;
    std::vector<Link> links_;
    Mat4 modelToWorld_{1};
    Vec3 rootBefore_{0};
    Vec3 root_{0};
    double clock_ = 0;  ///< Seconds of breeze so far.
    bool settled_ = false;
};

}  // namespace thornveil
