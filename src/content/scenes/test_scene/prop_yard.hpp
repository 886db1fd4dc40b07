#pragma once

#include <set>

#include "content/scenes/test_scene/exhibit.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/scenery/scene_props_button.hpp"
#include "game/scenery/terrain_detection.hpp"
#include "game/scenery/zones.hpp"

namespace thornveil {

/// A small level script, on the exhibit's object: a rock and a log to carry, a plate that lights up under them, and a
/// switch that drops them back on their places. One button does whatever the nearest prop allows.
class PropYard : public Component, public ICseneEvent, public ITerrainCollider {
public:
    void Enter(SceneObject* target, Object* baseObject, const std::string& tag) override;
    void Exit(SceneObject* target, Object* baseObject, const std::string& tag) override;
    void Enter(Collider& terrain, Trigger_Direction side) override;
    void Exit(Collider& /*terrain*/, Trigger_Direction /*side*/) override {}

    void Start() override;
    void LateUpdate() override;
    /// He leaves the yard with his hands free.
    void OnDestroy() override;

private:
    SceneObject& AddProp(const std::string& name, std::string_view picture, float x, Vec2 size);
    void AddLoad(const std::string& name, std::string_view picture, float x, Vec2 size);
    void AddPlate();
    void AddButton();
    void Use(SceneObject& prop);
    void ThrowSwitch(Object& lever);

    std::vector<std::pair<Ref<SceneObject>, Vec2>> loads_;  ///< Each with the place that it falls from.
    std::set<int> onPlate_;
    std::vector<Ref<Object>> inReach_;
    Ref<SceneObject> carried_;
    Ref<SpriteRenderer> light_;
    Ref<ScenePropsButton> button_;
};

}  // namespace thornveil
