/*
 * Takes objects and components from creation to release. New components wake at once or after the
 * outermost build, are started before the next round of updates, and join only the rosters for
 * updates they override. Destruction is requested first and carried out later in two stages:
 * callbacks run until nothing more is due, and then the memory is freed.
 */
#include "engine/scene/world.hpp"

#include "engine/core/log.hpp"

namespace thornveil {

Object& World::Create() {
    return *objects_.emplace_back(std::make_unique<Object>());
}

void World::Build(const std::function<void()>& build) {
    ++buildDepth_;
    try {
        build();
    } catch (...) {
        // Half-wired components are left asleep.
        if (--buildDepth_ == 0) waking_.clear();
        throw;
    }
    // A nested build leaves its components in the queue, so they wake only when the outermost one
    // is done.
    if (--buildDepth_ > 0) return;
    // The queue is swapped out first, since waking a component may run another build that fills it
    // again.
    for (const Ref<Component>& component : std::exchange(waking_, {})) {
        if (component) component->Refresh();
    }
}

void World::Welcome(Component& component) {
    component.instanceId_ = nextInstanceId_++;
    Refresh(component);
}

void World::Refresh(Component& component) {
    if (buildDepth_ > 0 && !component.awake_) {
        waking_.emplace_back(component);
    } else {
        component.Refresh();
    }
}

void World::RunStarts() {
    // A `Start` may queue further components, so this goes on until a round adds none.
    while (!starting_.empty()) {
        for (const auto& component : std::exchange(starting_, {})) {
            // A component queued twice starts once. One that is not live is dropped without being
            // marked as started, so it can be queued again.
            if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
            if (component->updates_.step) stepUpdates_.Add(*component);
            if (component->updates_.frame) frameUpdates_.Add(*component);
            if (component->updates_.late) lateUpdates_.Add(*component);
            Guarded([component] { component->Start(); });
        }
    }
}

void World::Run(Roster<Component>& components, void (Component::*update)()) {
    RunStarts();
    components.ForEach([update](Component& component) {
        // Checked at each call, because an update earlier in the same round may have ended or
        // switched off this component.
        if (component.live_) Guarded([&] { (component.*update)(); });
    });
}

void World::RunDestruction(double now, Scheduler& routines) {
    std::vector<Component*> components;
    bool anyDismantled = false;
    // Callbacks may doom more, so passes repeat until one finds nothing due. Each pass sweeps the
    // routines first, so a sweep also follows the last dismantling, before `Free`.
    for (bool more = true; more; anyDismantled |= more) {
        routines.Sweep();
        more = DismantleDue(now, components);
    }
    if (anyDismantled) Free(components);
}

bool World::DismantleDue(double now, std::vector<Component*>& components) {
    std::vector<Object*> objects;
    std::erase_if(doomedObjects_, [&](const DoomedObject& doomed) {
        if (doomed.object && doomed.when <= now) objects.push_back(doomed.object.Get());
        return !doomed.object || doomed.when <= now;
    });
    const auto single = std::exchange(doomedComponents_, {});

    for (const auto& component : single) {
        // Skips a component that was doomed twice or has already ended with its object, so that
        // `Free` meets each one in the list once.
        if (!component || component->dismantled_) continue;
        component->Dismantle();
        components.push_back(component.Get());
    }
    for (Object* object : objects) Dismantle(*object);
    return !objects.empty() || !single.empty();
}

void World::Dismantle(Object& object) {
    if (std::exchange(object.dismantled_, true)) return;
    // By index and by copy: a callback may add components and children.
    for (std::size_t i = 0; i < object.components_.size(); ++i) object.components_[i]->Dismantle();
    for (Object* child : std::vector(object.children_)) {
        // A callback may have moved the child to another parent since the list was copied, and
        // then it is spared.
        if (child->parent_ == &object) Dismantle(*child);
    }
}

void World::Free(const std::vector<Component*>& components) {
    ++Object::moves_;
    // Destructors run last, when nothing that is left can reach what they destroy.
    std::vector<std::unique_ptr<Component>> spentComponents;
    std::vector<std::unique_ptr<Object>> spentObjects;

    // Single components go first, while their owners still hold them. The loop below empties the
    // lists of dismantled objects.
    for (Component* component : components) {
        auto& siblings = component->owner_->components_;
        const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
        component->Retire();
        spentComponents.push_back(std::move(*place));
        siblings.erase(place);
    }
    for (auto& object : objects_) {
        if (object->parent_ && object->parent_->dismantled_ != object->dismantled_) {
            // Either it leaves a parent that stays, or it was put under a dying one too late and follows next frame.
            if (!object->dismantled_) Doom(*object, 0);
            // Cuts the link from both sides, so neither the survivor nor its former relative keeps
            // a pointer to freed memory.
            std::erase(std::exchange(object->parent_, nullptr)->children_, object.get());
        }
        if (!object->dismantled_) continue;
        object->Retire();
        for (auto& component : object->components_) {
            component->Retire();
            spentComponents.push_back(std::move(component));
        }
        object->components_.clear();
        spentObjects.push_back(std::move(object));
    }
    // Moved-out objects left null pointers behind. Erasing them only now keeps the loop above
    // valid.
    std::erase(objects_, nullptr);
    // Components are destroyed before the objects that owned them. Left to scope exit,
    // `spentObjects` would go first, being declared last.
    spentComponents.clear();
}

}  // namespace thornveil
