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
    const Mat4 projection =
        glm::perspectiveLH_NO(fieldOfView * kRadiansPerDegree, size.x / size.y, kNearestUnits, kFarthestUnits);
    return {projection * glm::inverse(Compose(Owner().Position(), Owner().Rotation(), Vec3(1))), size};
}

void Camera::OnEnable() {
    Graphics::Current().cameras.Add(*this);
}

void Camera::OnDisable() {
    Graphics::Current().cameras.Remove(*this);
}

}  // namespace thornveil
