/*
 * Routes presses and wheel turns to the handlers of the control under the pointer. Pick searches
 * the canvases from front to back, and ControlAt climbs from the hit to the nearest object with
 * live handlers. Begin records that control and its handlers under the pointer's id, and later
 * events go to this record wherever the pointer moves, until End removes it. ReleaseLostControls
 * runs on each tick and before each pointer event, to end presses whose handlers are no longer
 * live.
 */
#include "engine/ui/pointers.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

namespace thornveil {

namespace {

// Gives refs instead of plain pointers, so that Tell can skip a handler that an earlier one's call
// has destroyed.
std::vector<Ref<Component>> LiveHandlers(const Object& object) {
    std::vector<Ref<Component>> handlers;
    for (Component* component : object.GetAll<Component>()) {
        if (component->IsLive() && dynamic_cast<IPointerHandler*>(component)) handlers.push_back(RefTo(*component));
    }
    return handlers;
}

template <class Call>
void Tell(const std::vector<Ref<Component>>& handlers, Call call) {
    for (const auto& component : handlers) {
        if (component) Guarded([&] { call(dynamic_cast<IPointerHandler&>(*component)); });
    }
}

bool Covers(const UiRect& rect, Vec2 pixel) {
    return rect.Area().Contains(rect.ScreenToLocal(pixel));
}

bool CatchesPointer(const Object& object) {
    const auto blocks = [](const Graphic* graphic) { return graphic->IsLive() && graphic->blocksPointer; };
    return !LiveHandlers(object).empty() || std::ranges::any_of(object.GetAll<Graphic>(), blocks);
}

// Later siblings are drawn over earlier ones, and children over their parent, so the search runs
// the other way round. A clipping rectangle rules out its whole branch for a pixel outside it;
// without clipping, a child that sticks out is still found.
Object* PickIn(Object& object, Vec2 pixel) {
    const UiRect* rect = object.IsActive() ? object.Get<UiRect>() : nullptr;
    if (!rect || (rect->clips && !Covers(*rect, pixel))) return nullptr;
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        if (Object* found = PickIn(**child, pixel)) return found;
    }
    return CatchesPointer(object) && Covers(*rect, pixel) ? &object : nullptr;
}

/// What blocks a press hands it up to the nearest control that it is part of.
Object* ControlAt(Vec2 pixel) {
    // Only the frontmost hit counts. If neither it nor a parent has live handlers the answer is
    // null, and nothing behind it is tried.
    Object* object = Pointers::Pick(pixel);
    while (object && LiveHandlers(*object).empty()) object = object->Parent();
    return object;
}

}  // namespace

Pointers::Pointers() {
    Input& input = Input::Current();
    listening_.push_back(input.pointer.Subscribe([this](const PointerEvent& event) { Handle(event); }));
    listening_.push_back(input.tick.Subscribe([this] { ReleaseLostControls(); }));
    listening_.push_back(input.wheel.Subscribe([](const WheelEvent& event) {
        if (const Object* control = ControlAt(event.position)) {
            Tell(LiveHandlers(*control), [&](IPointerHandler& handler) { handler.OnWheel(event.notches); });
        }
    }));
}

Object* Pointers::Pick(Vec2 pixel) {
    const std::vector<Canvas*> canvases = Canvas::Roots();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Object* found = PickIn((*canvas)->Owner(), pixel)) return found;
    }
    return nullptr;
}

std::optional<Vec2> Pointers::Locate(std::string_view name) {
    for (const auto& object : Engine::Current().Objects().All()) {
        const UiRect* rect = object->name == name && object->IsActiveInHierarchy() ? object->Get<UiRect>() : nullptr;
        if (!rect) continue;
        const Vec2 middle = rect->LocalToScreen(rect->Area().Centre());
        // An object that is covered at its middle is passed over, and the search goes on to the
        // next of that name.
        if (ControlAt(middle) == object.get()) return middle;
    }
    return std::nullopt;
}

void Pointers::Handle(const PointerEvent& event) {
    // Comes first, so that a press whose control has gone since the last tick is ended before its
    // rectangle is needed below.
    ReleaseLostControls();
    if (event.phase == PointerPhase::Down) return Begin(event);

    const auto found = presses_.find(event.id);
    if (found == presses_.end()) return;
    Press& press = found->second;
    press.position = event.position;
    const bool over = Covers(press.control->Require<UiRect>(), event.position);
    // An end other than Up is reported as not over, so a Button raises no click for it.
    if (event.phase != PointerPhase::Move) return End(event.id, over && event.phase == PointerPhase::Up);
    Tell(press.handlers, [&](IPointerHandler& handler) { handler.OnDrag({event.id, event.position, over}); });
}

void Pointers::Begin(const PointerEvent& event) {
    Object* control = ControlAt(event.position);
    // One pointer holds a control at a time: a second finger on it starts no press of its own.
    const auto holdsIt = [control](const auto& entry) { return entry.second.control.Get() == control; };
    if (!control || std::ranges::any_of(presses_, holdsIt)) return;

    const Press& press = presses_[event.id] = {RefTo(*control), LiveHandlers(*control), event.position};
    Tell(press.handlers, [&](IPointerHandler& handler) { handler.OnPointerDown({event.id, event.position}); });
}

void Pointers::End(PointerId id, bool over) {
    // The id must be in the map, since an empty node has no mapped value. The press leaves the map
    // before the handlers are told, so the control is already free when they run.
    const Press press = std::move(presses_.extract(id).mapped());
    Tell(press.handlers, [&](IPointerHandler& handler) { handler.OnPointerUp({id, press.position, over}); });
}

void Pointers::ReleaseLostControls() {
    const auto isLive = [](const Ref<Component>& handler) { return handler && handler->IsLive(); };
    for (auto next = presses_.begin(); next != presses_.end();) {
        // Steps on before End removes the entry, which would invalidate an iterator still standing
        // on it. One lost handler ends the press for all of the control's handlers.
        const auto& [id, press] = *next++;
        if (!std::ranges::all_of(press.handlers, isLive)) End(id, false);
    }
}

}  // namespace thornveil
