/*
 * Keeps the tree of objects, their place in the world and their activity consistent as parents and
 * switches change. Each object has its own `active_` flag and a cached `activeInHierarchy_` that
 * also depends on its ancestors; `SetActive` and `SetParent` both end in `RefreshActivity`, which
 * updates the cache and then lets the affected components react. Creation, lookup by name and
 * destruction go through the current engine's `World`, so an engine must exist first.
 */
#include "engine/scene/object.hpp"

#include <fmt/core.h>

#include "engine/core/fault.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil {

namespace {

/// The names from the root down, as "Canvas/Panel/Title", so that a fault says which of many alike it means.
std::string PathOf(const Object& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.name : object.name;
}

}  // namespace

void Object::SetActive(bool active) {
    active_ = active;
    RefreshActivity();
}

Object& Object::Root() {
    return parent_ ? parent_->Root() : *this;
}

// Searches depth first, inactive children included: a match deep under the first child is found
// before a direct child that comes second.
Object* Object::FindChild(std::string_view childName) const {
    for (Object* child : children_) {
        if (child->name == childName) return child;
        if (Object* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

Object& Object::RequireChild(std::string_view childName) const {
    if (Object* found = FindChild(childName)) return *found;
    throw Fault(fmt::format("\"{}\" has no child \"{}\"", PathOf(*this), childName));
}

void Object::ThrowMissing(const std::type_info& type, bool below) const {
    throw Fault(fmt::format("\"{}\" has no {}{}", PathOf(*this), TypeName(type), below ? " on it or below it" : ""));
}

void Object::SetParent(Object* parent, bool keepWorld) {
    if (parent == parent_) return;
    // Starts at the new parent itself, so an object cannot be its own parent either. It throws
    // before anything has changed.
    for (const Object* above = parent; above; above = above->parent_) {
        if (above == this) throw Fault("\"" + name + "\" cannot be put under itself");
    }
    // The world pose must be read before relinking, while it still follows from the old parent.
    const Vec3 position = keepWorld ? Position() : Vec3(0);
    const Quat rotation = keepWorld ? Rotation() : kNoRotation;
    const Vec3 scale = WorldScale();

    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // From here on, world values must be worked out from the new parent.
    InvalidateWorld();

    if (keepWorld) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent of scale 4 becomes a local scale of 0.5.
        SetLocalScale(parent_ ? scale / parent_->WorldScale() : scale);
    }
    // The new parent may be inactive where the old one was active, or the reverse.
    RefreshActivity();
}

int Object::SiblingIndex() const {
    if (!parent_) return 0;
    return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    std::vector<Object*>& siblings = parent_->children_;
    std::erase(siblings, this);
    // The object is already out of the list, so the clamp uses the number of the others: of three
    // siblings, index 9 becomes 2, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::Attach(std::unique_ptr<Component> component, Component::Updates updates) {
    // Set before `Welcome`, since `Refresh` and whatever it calls need the owner.
    component->owner_ = this;
    component->updates_ = updates;
    Engine::Current().Objects().Welcome(*components_.emplace_back(std::move(component)));
}

void Object::RefreshActivity() {
    // Every flag is settled before any callback runs, so that none of them sees a half-switched tree.
    std::vector<Component*> affected;
    const auto settle = [&affected](const auto& self, Object& object) -> void {
        const bool active = object.active_ && (!object.parent_ || object.parent_->activeInHierarchy_);
        // An unchanged object ends the descent, as nothing below it can change either. Switching a
        // panel under an inactive canvas therefore calls nothing.
        if (active == std::exchange(object.activeInHierarchy_, active)) return;
        for (const auto& component : object.components_) affected.push_back(component.get());
        for (Object* child : object.children_) self(self, *child);
    };
    settle(settle, *this);
    // Parents come before their children here. Each component reads the flags afresh, so a
    // callback that switches the tree again is taken into account.
    for (Component* component : affected) Engine::Current().Objects().Refresh(*component);
}

Object& NewObject(std::string name, Object* parent) {
    Object& object = Engine::Current().Objects().Create();
    object.name = std::move(name);
    object.SetParent(parent);
    return object;
}

void Destroy(Object& object, float delay) {
    // The due time is in game seconds: a delay of 2 at half speed takes 4 real seconds, and a
    // pause holds it off.
    Engine::Current().Objects().Doom(object, Time().Now() + delay);
}

void Destroy(Component& component) {
    Engine::Current().Objects().Doom(component);
}

Object* FindObject(std::string_view name) {
    for (const auto& object : Engine::Current().Objects().All()) {
        // Unlike `FindChild`, this passes over inactive objects, even when the name matches.
        if (object->IsActiveInHierarchy() && object->name == name) return object.get();
    }
    return nullptr;
}

Object& RequireObject(std::string_view name) {
    if (Object* found = FindObject(name)) return *found;
    throw Fault(fmt::format("There is no active object \"{}\"", name));
}

}  // namespace thornveil
