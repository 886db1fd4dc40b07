#pragma once

#include "engine/core/roster.hpp"
#include "engine/render/renderer.hpp"

namespace thornveil {

/// A tuft that bends when it is pushed and swings back to rest. Its shader bends it by "_WindRotation".
class InteractingGrass : public Component {
public:
    static constexpr float MaxAngle = 2.5f;

    float roata = 0;   ///< The sway now; positive leans right.
    float target = 0;  ///< The sway aimed at.
    float force = 0;   ///< What is left of the pushes.
    float origidForce = 0;
    float damping = 1.5f;
    float elasticity = 0.3f;  ///< The share of a swing that the next one has.

    /// The tufts that are switched on.
    static Roster<InteractingGrass>& All();

    /// `push` is held within 0..5.
    void AddForce(float push, bool right);

    void Awake() override;
    void OnEnable() override { All().Add(*this); }
    void OnDisable() override { All().Remove(*this); }

private:
    Routine Sway(float push);
    void Step(float push, float speed);

    Ref<Renderer> renderer_;
    RoutineHandle sway_;
};

}  // namespace thornveil
