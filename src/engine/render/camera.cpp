/*
 * Turns the owner's position and rotation, the field of view and the screen's size into a view,
 * and lists the camera in `Graphics` while it is enabled.
 */
#include "engine/render/camera.hpp"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/render/graphics.hpp"
#include "engine/scene/object.hpp"

namespace thornveil {
namespace {

constexpr float kNearestUnits = 0.3f;
constexpr float kFarthestUnits = 5000;

}  // namespace

Camera* Camera::Main() {
    return FirstOf(Graphics::Current().cameras);
}

View Camera::GetView() const {
    const Vec2 size = Screen::Size();
    const float aspect = size.x / size.y;
    const float shrink = aspect < narrowestAspect ? std::max(aspect, 4.0f / 3) / narrowestAspect : 1;
    // At 4:3 with a narrowest aspect of 16:9, `shrink` is 0.75. The shift of 0.25 then keeps the
    // top edge at 0.75 + 0.25 = 1, so all the extra room opens below.
    const Mat4 towardTheTop = Compose({0, 1 - shrink, 0}, Quat(1, 0, 0, 0), {shrink, shrink, 1});
    const Mat4 projection =
        towardTheTop * glm::perspectiveLH_NO(fieldOfView * kRadiansPerDegree, aspect, kNearestUnits, kFarthestUnits);
    return {projection * glm::inverse(Compose(Owner().Position(), Owner().Rotation(), Vec3(1))), size};
}

void Camera::OnEnable() {
    Graphics::Current().cameras.Add(*this);
}

void Camera::OnDisable() {
    Graphics::Current().cameras.Remove(*this);
}

}  // namespace thornveil
