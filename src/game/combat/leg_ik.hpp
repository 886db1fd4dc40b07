#pragma once

#include <array>
#include <optional>

#include "engine/animation/animator.hpp"

namespace thornveil {

/// Stands a fighter on the ground: tilts him to the slope at an edge, and draws his feet onto it.
/// It sits on the animator's object.
class LegIK : public Component {
public:
    LayerMask mask;
    Ref<Object> rightObject;  ///< The two points from which the ground under the body is probed.
    Ref<Object> leftObject;
    float footDistance = 0;  ///< The length of the foot probes, from the knee.
    float bodyDistance = 0;
    float offs = 0;    ///< The ankle's height over the ground.
    float weight = 0;  ///< Of the foot placement. At 0, as on level ground, only the tilt shows.
    float maxRotationAngle = 20;
    float smoothTime = 0.055f;

    void Start() override;
    void Update() override;

private:
    struct Leg {
        Animator::Side side = Animator::Side::Left;
        Ref<Object> lowerLeg;
        Ref<Object> foot;
        Ref<Object> buffer;  ///< Where the probe met the ground.
        Ref<Object> point;   ///< Follows `buffer` smoothly.
        std::optional<Vec2> groundNormal;
        Vec3 upTarget{0, 1, 0};
        Vec3 up{0, 1, 0};
        Vec3 upVelocity{0};
    };

    void OnFootPass();
    std::optional<Vec2> Probe(Leg& leg) const;
    void TiltToSlope();
    void TurnRoot(float degrees, float rate);
    void PlaceFeet();
    void TurnFeet();
    Vec3 RootUp() const { return root->Rotation() * Vec3(0, 1, 0); }

    Ref<Object> root;
    Ref<Animator> animator;
    std::array<Leg, 2> legs_;
    float IKratio = 0;  ///< Fades the foot placement in and out.
};

}  // namespace thornveil
