#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/layer_mask.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

namespace thornveil {

/// Sets the local transforms of the bones under an object when one of them is next asked for.
class IPoser {
public:
    virtual ~IPoser() = default;
    virtual void ApplyPose() = 0;
};

/// A thing in the scene: a named place in the hierarchy that carries components. Made by `NewObject` or
/// `Instantiate`, ended by `Destroy`.
class Object final : public Tracked {
public:
    std::string name;
    std::string tag;
    int layer = 0;
    bool keptAcrossScenes = false;  ///< For a root object: loading a scene leaves it in place.

    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Hierarchy

    Object* Parent() const { return parent_; }
    Object& Root();
    const std::vector<Object*>& Children() const { return children_; }
    Object& Child(int index) const { return *children_.at(index); }
    /// The first descendant of that name, depth first, active or not.
    Object* FindChild(std::string_view childName) const;
    /// Like `FindChild`, for a child that the object cannot do without: a miss is a `Fault` naming both.
    Object& RequireChild(std::string_view childName) const;
    /// Keeps the local transform, unless `keepWorld` is set.
    void SetParent(Object* parent, bool keepWorld = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // Components. `T` may be a role interface. Inactive objects are searched too.

    /// Wakes at once, or, while a scene or template is being built, when the building is done.
    template <class T, class... Args>
    T& Add(Args&&... args);
    template <class T>
    T* Get() const;
    /// On this object or below it, depth first.
    template <class T>
    T* GetInChildren() const;
    /// On this object or above it.
    template <class T>
    T* GetInParents() const;
    template <class T>
    std::vector<T*> GetAll() const;
    template <class T>
    std::vector<T*> GetAllInChildren() const;
    /// Like `Get` and `GetInChildren`, for a component that the object cannot do without: a miss is a `Fault` naming
    /// the object and the type.
    template <class T>
    T& Require() const;
    template <class T>
    T& RequireInChildren() const;

    // Transform. A bone's local values are those of the last pose that was asked for in world space.

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalEuler() const { return ToEuler(localRotation_); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation);

    const Mat4& WorldMatrix() const { return worldIsStale_ ? PlaceInWorld() : world_; }
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the local scales, signs included. Exact when no parent is stretched unevenly.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// Turns +z toward a point.
    void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Hands the bones below this object to `poser` (null takes them back). `InvalidatePose` says that they have
    /// moved; the poser runs only when the world transform of this object or one of them is read.
    void SetPoser(IPoser* poser) { poser_ = poser; }
    void InvalidatePose();
    /// Goes up at every change to any object's transform, parent or pose, and whenever objects are freed: while it
    /// stays the same, whatever was read from world transforms still holds.
    static std::uint64_t Moves() { return moves_; }

private:
    friend class World;

    void Attach(std::unique_ptr<Component> component, Component::Updates updates);
    [[noreturn]] void ThrowMissing(const std::type_info& type, bool below) const;
    void RefreshActivity();
    void InvalidateWorld();
    const Mat4& PlaceInWorld() const;

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool dismantled_ = false;

    Vec3 localPosition_{0};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1};
    IPoser* poser_ = nullptr;
    mutable Mat4 world_{1};
    mutable Mat4 inverseWorld_{1};
    mutable Quat rotation_ = kNoRotation;
    mutable bool worldIsStale_ = true;  ///< When set, it is set for every descendant too.
    mutable bool inverseIsStale_ = true;
    mutable bool rotationIsStale_ = true;
    mutable bool poseIsStale_ = false;

    inline static std::uint64_t moves_ = 0;
};

template <class T, class... Args>
T& Object::Add(Args&&... args) {
    using Inherited = void (Component::*)();
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    // clang-format off
    Attach(std::move(component), {.step = !requires { { &T::FixedUpdate } -> std::same_as<Inherited>; },
                                  .frame = !requires { { &T::Update } -> std::same_as<Inherited>; },
                                  .late = !requires { { &T::LateUpdate } -> std::same_as<Inherited>; }});
// clang-format on
return added;
}

template <class T>
T* Object::Get() const {
    for (const auto& component : components_) {
        if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
T* Object::GetInChildren() const {
    if (T* found = Get<T>()) return found;
    for (const Object* child : children_) {
        if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Object::GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
}

template <class T>
std::vector<T*> Object::GetAll() const {
    std::vector<T*> all;
    for (const auto& component : components_) {
        if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    }
    return all;
}

template <class T>
std::vector<T*> Object::GetAllInChildren() const {
    std::vector<T*> all = GetAll<T>();
    for (const Object* child : children_) {
        for (T* found : child->GetAllInChildren<T>()) all.push_back(found);
    }
    return all;
}

template <class T>
T& Object::Require() const {
    if (T* found = Get<T>()) return *found;
    ThrowMissing(typeid(T), false);
}

template <class T>
T& Object::RequireInChildren() const {
    if (T* found = GetInChildren<T>()) return *found;
    ThrowMissing(typeid(T), true);
}

Object& NewObject(std::string name, Object* parent = nullptr);
inline Object& NewObject(std::string name, Object& parent) {
    return NewObject(std::move(name), &parent);
}

/// Ends an object and all below it at the end of the frame, or of the frame in which `delay` game seconds have passed.
void Destroy(Object& object, float delay = 0);
/// Ends one component at the end of the frame.
void Destroy(Component& component);

/// The first active object of that name.
Object* FindObject(std::string_view name);
/// Like `FindObject`, for an object that the scene cannot do without: a miss is a `Fault` naming it.
Object& RequireObject(std::string_view name);

}  // namespace thornveil
