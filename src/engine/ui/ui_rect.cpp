/*
 * Works out where a rectangle lies by walking up its parents: sizes follow from the parent's size
 * and the anchors, and matrices are multiplied from the top of the canvas downwards. Nothing is
 * cached, so a changed anchor shows in the next call. Setting a position goes the other way,
 * through the inverse of the parent's matrix, and ends as a shift of `anchoredPosition`.
 */
#include "engine/ui/ui_rect.hpp"

#include <glm/matrix.hpp>

#include "engine/ui/canvas.hpp"

namespace thornveil {

namespace {

/// The point of the x-y plane that `matrix` takes to `target`, whatever depth it lands at.
Vec2 Unproject(const Mat4& matrix, Vec2 target) {
    // Points of the plane have z = 0, so the third column plays no part. Leaving out the depth row
    // as well makes a 3x3 matrix that can be inverted.
    const auto column = [&matrix](int i) { return Vec3(matrix[i].x, matrix[i].y, matrix[i].w); };
    const Vec3 point = glm::inverse(glm::mat3(column(0), column(1), column(3))) * Vec3(target, 1);
    return Vec2(point) / point.z;
}

Vec2 Project(const Mat4& matrix, Vec2 point) {
    const Vec4 pixel = matrix * Vec4(point, 0, 1);
    return Vec2(pixel) / pixel.w;
}

}  // namespace

UiRect* UiRect::ParentRect() const {
    return Owner().Parent() ? Owner().Parent()->Get<UiRect>() : nullptr;
}

const Canvas* UiRect::RootCanvas() const {
    const UiRect* parent = ParentRect();
    return parent ? parent->RootCanvas() : Owner().Get<Canvas>();
}

Vec2 UiRect::Size() const {
    // In a parent 200 wide, anchors at 0 and 1 with a `sizeDelta` of -20 give 180. Equal anchors
    // leave `sizeDelta` alone.
    if (const UiRect* parent = ParentRect()) return parent->Size() * (anchorMax - anchorMin) + sizeDelta;
    const Canvas* canvas = Owner().Get<Canvas>();
    return canvas && !canvas->inWorld ? Canvas::ScreenArea() : sizeDelta;
}

Mat4 UiRect::MatrixInParent() const {
    const UiRect* parent = ParentRect();
    if (!parent) {
        const Canvas* canvas = Owner().Get<Canvas>();
        return canvas ? canvas->WorldMatrix() : Owner().WorldMatrix();
    }
    const Rect room = parent->Area();
    // The pivot picks the point between the anchors: with anchors at 0.2 and 0.6 and a pivot of
    // 0.5, it is 0.4 of the way across the parent.
    const Vec2 anchor = room.min + room.Size() * glm::mix(anchorMin, anchorMax, pivot);
    return Compose(Vec3(anchor + anchoredPosition, 0), Owner().LocalRotation(), Owner().LocalScale());
}

Mat4 UiRect::WorldMatrix() const {
    const UiRect* parent = ParentRect();
    return parent ? parent->WorldMatrix() * MatrixInParent() : MatrixInParent();
}

Mat4 UiRect::ScreenMatrix() const {
    const Canvas* canvas = RootCanvas();
    return canvas ? canvas->WorldToScreen() * WorldMatrix() : WorldMatrix();
}

Vec2 UiRect::ScreenToLocal(Vec2 pixel) const {
    return Unproject(ScreenMatrix(), pixel);
}

Vec2 UiRect::LocalToScreen(Vec2 point) const {
    return Project(ScreenMatrix(), point);
}

std::array<Vec2, 2> UiRect::AreaOnScreen() const {
    const Mat4 toScreen = ScreenMatrix();
    const Rect area = Area();
    return {Project(toScreen, area.min), Project(toScreen, area.max)};
}

void UiRect::SetWorldPosition(Vec3 position) {
    if (const UiRect* parent = ParentRect()) MoveTo(Unproject(parent->WorldMatrix(), position));
}

void UiRect::SetScreenPosition(Vec2 pixel) {
    if (const UiRect* parent = ParentRect()) MoveTo(parent->ScreenToLocal(pixel));
}

void UiRect::MoveTo(Vec2 pointInParent) {
    // The matrix's last column is where the pivot is now, so adding the difference brings it to
    // the point. The sum is not finite if either coordinate is not, and the rectangle then stays
    // put.
    if (std::isfinite(pointInParent.x + pointInParent.y)) anchoredPosition += pointInParent - Vec2(MatrixInParent()[3]);
}

UiRect& NewUiRect(std::string name, Object* parent, Vec2 size) {
    auto& rect = NewObject(std::move(name), parent).Add<UiRect>();
    rect.sizeDelta = size;
    return rect;
}

}  // namespace thornveil
