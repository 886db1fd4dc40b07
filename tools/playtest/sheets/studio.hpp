#pragma once

#include "engine/animation/skin.hpp"
#include "engine/render/camera.hpp"
#include "playtest/sheets/page.hpp"

namespace thornveil {
class OffscreenSurface;
}

namespace thornveil::playtest {

inline constexpr Color kInk = Color::FromHex(0x0b0f18);
inline constexpr Color kMist = Color::FromHex(0xb9ccd0);

/// One model alone before the game's camera, standing at the origin. There is one studio at a time.
class Studio {
public:
    static constexpr float kFacingRight = 90;

    Studio(OffscreenSurface& surface, const std::shared_ptr<const Model>& model);
    ~Studio();

    Rig& GetRig() const { return *rig_; }
    void Turn(float heading) { rig_->Owner().SetLocalEuler({0, heading, 0}); }
    void Aim(Vec2 centre, glm::ivec2 pixels, float pixelsPerUnit);

    /// Stands in the clip's first pose until the cloth hangs still.
    void Rewind(const Clip& clip);
    /// Plays on to `seconds` at the game's pace, so that the cloth swings as it would there.
    void PlayTo(const Clip& clip, float seconds);

    /// With a floor line that is ticked every half unit.
    Page Shoot();
    /// From the top left of a shot.
    Vec2 ToPixel(Vec3 point) const;

private:
    OffscreenSurface& surface_;
    Ref<Object> stage_;
    Ref<Rig> rig_;
    Ref<Camera> camera_;
    float shownSeconds_ = 0;
};

}  // namespace thornveil::playtest
