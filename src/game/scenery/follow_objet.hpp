#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/object.hpp"

namespace thornveil {

class CombatModule;

/// A fighter's soft shadow: it lies where the ground is under him, and fades as he rises.
class FollowObjet : public Component {
public:
    Ref<Object> shadows;  ///< The object of the shadow's sprite.
    LayerMask layerMask;  ///< The ground.
    Ref<SpriteRenderer> sprite_Shadows;
    Ref<CombatModule> target;

    /// Binds the shadow, and the terrain sensors among its children, to a fighter whose model has been built. The
    /// shadow is hidden once he is gone.
    void initialization(CombatModule& fighter);

    void LateUpdate() override;

private:
    float Opacity(float groundDistance) const;

    Ref<Object> hips_;
    float legLength_ = 0;
};

}  // namespace thornveil
