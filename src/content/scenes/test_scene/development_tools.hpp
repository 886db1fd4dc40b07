#pragma once

#include "engine/animation/animator.hpp"
#include "engine/render/sprite.hpp"

// Aids for whoever works on clips and effects. Call `OnValidate` after changing a tool's fields.

namespace thornveil {

/// "Animation tester": previews the pose at `time` seconds of a clip, on an animator that is switched off.
class 动画测试器 : public Component {
public:
    Ref<Animator> animator;
    const Clip* clip = nullptr;
    float time = 0;

    /// With no animator yet, it only looks for one.
    void OnValidate();
};

/// Previews the pose at `clipTime`, 0 to 1, of a clip.
class Test : public Component {
public:
    const Clip* animationClip = nullptr;
    float clipTime = 0;

    void OnValidate() const;
};

/// Previews the sign of a buff's new level.
class Test1 : public Component {
public:
    std::vector<Sprite> spriteEffects;
    int level = 0;

    void X() const;
};

/// A blank to try things on an image with.
class ModifyImage : public Component {};

}  // namespace thornveil
