#pragma once

#include <string>

#include "game/combat/scene_object.hpp"

namespace thornveil {

/// What a level script implements to hear from the zones under its root object.
class ICseneEvent {
public:
    virtual ~ICseneEvent() = default;
    virtual void Enter(SceneObject* target, Object* baseObject, const std::string& tag) = 0;
    virtual void Exit(SceneObject* target, Object* baseObject, const std::string& tag) = 0;
};

/// A trigger zone that reports the props in it. One that is being carried does not count.
class ScenePropsDetection : public Component {
public:
    Ref<ICseneEvent> sceneProps;

    void Awake() override;

private:
    SceneObject* ReportableProp(const Collider& other) const;
};

/// A trigger zone that reports one collider.
class ColliderEvent : public Component {
public:
    std::string _tag;
    Ref<Collider> _target;
    Ref<Collider> _collider;  ///< The zone; left empty, its object's own collider.
    bool _player = false;     ///< The target is the hero.

    void Start() override;

private:
    ICseneEvent* ReceiverFor(const Collider& other) const;
};

}  // namespace thornveil
