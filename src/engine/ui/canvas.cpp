/*
 * Keeps the enabled canvases in a roster that lives in the run's state beside the subscription
 * that paints them. Roots picks the tops of trees out of that roster in drawing order, and the
 * matrices take their units on to pixels.
 */
#include "engine/ui/canvas.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/graphics.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/painter.hpp"
#include "engine/ui/pointers.hpp"

namespace thornveil {

namespace {

struct Canvases {
    Roster<Canvas> live;
    Subscription drawing = Graphics::Current().collect.Subscribe([](DrawList& list) {
        for (const Canvas* canvas : Canvas::Roots()) Painter::PaintCanvas(*canvas, list);
    });
};

}  // namespace

float Canvas::ScreenScale() {
    return Screen::Size().y / kScreenHeight;
}

Vec2 Canvas::ScreenArea() {
    return Screen::Size() / ScreenScale();
}

std::vector<Canvas*> Canvas::Roots() {
    std::vector<Canvas*> roots;
    // False sorts before true, so world canvases come first and lie behind screen ones whatever
    // their orders: (false, 5) goes before (true, 0).
    const auto depth = [](const Canvas* canvas) { return std::pair(!canvas->inWorld, canvas->sortingOrder); };
    RunState<Canvases>().live.ForEach([&](Canvas& canvas) {
        // One without a rectangle has nothing to draw or to touch.
        const UiRect* rect = canvas.Owner().Get<UiRect>();
        if (!rect || rect->ParentRect()) return;
        roots.insert(std::ranges::upper_bound(roots, depth(&canvas), {}, depth), &canvas);
    });
    return roots;
}

Mat4 Canvas::WorldMatrix() const {
    // Local (0, 0) of a screen canvas is the middle of the screen: at 1920 by 1080 pixels it lands
    // on (960, 540), at scale 1.
    return inWorld ? Owner().WorldMatrix() : Compose(Vec3(Screen::Size() / 2.0f, 0), kNoRotation, Vec3(ScreenScale()));
}

Mat4 Canvas::WorldToScreen() const {
    const Camera* camera = worldCamera ? worldCamera.Get() : Camera::Main();
    if (!inWorld || !camera) return Mat4(1);
    const Vec3 half(Screen::Size() / 2.0f, 1);
    // Clip x becomes x * half + w * half, so the later division by w takes -1 to pixel 0 and 1 to
    // the full width.
    return Compose(half, kNoRotation, half) * camera->GetView().viewProjection;
}

void Canvas::OnEnable() {
    RunState<Canvases>().live.Add(*this);
    RunState<Pointers>();
}

void Canvas::OnDisable() {
    RunState<Canvases>().live.Remove(*this);
}

UiRect& NewScreenCanvas(std::string name, int sortingOrder) {
    UiRect& rect = NewUiRect(std::move(name), nullptr);
    rect.Owner().Add<Canvas>().sortingOrder = sortingOrder;
    return rect;
}

UiRect& NewWorldCanvas(std::string name, int sortingOrder) {
    UiRect& rect = NewScreenCanvas(std::move(name), sortingOrder);
    rect.Owner().Require<Canvas>().inWorld = true;
    return rect;
}

}  // namespace thornveil
