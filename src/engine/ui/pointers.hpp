#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/input/device_event.hpp"
#include "engine/ui/ui_rect.hpp"

namespace thornveil {

/// A finger, or the mouse, on a control.
struct Touch {
    PointerId id = kMousePointer;
    Vec2 position{0};  ///< Pixels.
    bool over = true;  ///< Whether it is still on the control. A press that is cancelled ends with this false.
};

/// A component that answers to presses on the `UiRect` beside it. Every press ends with an `OnPointerUp`, also when
/// the control is hidden or switched off under the finger.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const Touch& /*touch*/) {}
    virtual void OnDrag(const Touch& /*touch*/) {}
    virtual void OnPointerUp(const Touch& /*touch*/) {}
    virtual void OnWheel(float /*notches*/) {}
};

/// Sends each pointer to the control that it went down on. Several may be down at once, one to a control.
class Pointers {
public:
    Pointers();

    /// The frontmost object at a pixel that has a live handler or a graphic that blocks.
    static Object* Pick(Vec2 pixel);
    /// The middle of the active rectangle of that name, in pixels, if a press there would reach it.
    static std::optional<Vec2> Locate(std::string_view name);

private:
    struct Press {
        Ref<Object> control;
        std::vector<Ref<Component>> handlers;
        Vec2 position{0};
    };

    void Handle(const PointerEvent& event);
    void Begin(const PointerEvent& event);
    void End(PointerId id, bool over);
    void ReleaseLostControls();

    std::map<PointerId, Press> presses_;
    std::vector<Subscription> listening_;
};

}  // namespace thornveil
