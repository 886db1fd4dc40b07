#pragma once

#include "engine/ui/image.hpp"

namespace thornveil {

/// The chip that a wound cuts off a health bar: it flashes, holds, then drifts away.
class ReduceAni : public Component {
public:
    Ref<Image> _image_Base;
    Ref<Image> _image_SubMask;  ///< The picture that gives it the bar's shape.
    Ref<Image> _image_Blood;
    Ref<Image> _image_Sprite;  ///< The flash of the cut.
    float watiTime = 0;        ///< Seconds that it holds.
    float aniTime = 0;         ///< Seconds that the flash takes to grow.
    float speed = 0;           ///< Of its drift, in units a second.
    Color color;               ///< Of the chip, once the flash has grown.

    /// `position` is in its canvas's world; it fades over `time` seconds.
    void Initialization(Vec3 position, float height, float width, bool up, float time);

private:
    Routine Drop(float flashHeight, bool up, float time);
};

/// Scales the rounded ends of a gauge's picture to its thickness.
void FitBorders(Object& picture, float height);

}  // namespace thornveil
