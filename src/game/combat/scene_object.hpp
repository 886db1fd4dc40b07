#pragma once

#include "engine/physics/collider.hpp"
#include "engine/render/sprite.hpp"

namespace thornveil {

enum class InteractiveType { NoInteractive, Switch, Log, Rock };

/// A prop that can be lifted, dropped and bumped into. The hero carries one too, so that zones can report him.
class SceneObject : public Component {
public:
    Event<SceneObject&, bool> lift_It;
    /// True when a solid contact begins, false when it ends.
    Event<SceneObject&, const Collision&, bool> collisionEvent;

    Ref<Body> _rigidbody;
    Ref<Collider> _collider;
    int id = 0;
    int index = 0;  ///< For level scripts to use.
    /// Left as it is, the object's name decides.
    InteractiveType interactiveType = InteractiveType::NoInteractive;
    Sprite sprite;

    /// How many props have woken in this run.
    static int& indexes();

    bool lift() const { return _lift; }
    /// A lifted prop stands upright, stays where it is put and stops nothing.
    void lift(bool value);
    /// Drops the prop through `target`; with `ModifyCollisions` they collide again once they are apart.
    void LgnoreCollisions(Collider& target, bool ModifyCollisions);
    bool Equals(const SceneObject* other) const { return other && other->id == id; }

    void Awake() override;

private:
    Routine DropBuffer(Ref<Collider> target);

    bool _lift = false;
};

}  // namespace thornveil
