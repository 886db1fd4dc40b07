#pragma once

#include <optional>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

class b2Body;
class b2Joint;

namespace thornveil {

enum class BodyType { Dynamic, Static };

/// Moves its object on the x-y plane, colliding through the colliders on that same object. The object's position is
/// the body's: moving the object teleports the body. A body never sleeps.
class Body final : public Component {
public:
    float mass = 1;
    float drag = 0;  ///< Per second. Without friction, a launch slides exactly its speed divided by this.
    float gravityScale = 1;
    /// Off, the body and its colliders are out of the world; it keeps its velocity for when it is back.
    bool simulated = true;

    /// Off, the body stays upright and leaves its object's rotation alone.
    bool turns = false;
    float angularDrag = 0;  ///< Per second.
    Vec2 centreOfMass{0};   ///< In the object's space.
    /// A point of the object that is pinned to the world, for the body to swing about. It needs no `turns`.
    /// Moving the object takes the pin along.
    std::optional<Vec2> hinge;

    BodyType Type() const { return type_; }
    /// A static body loses its velocity and takes none.
    void SetType(BodyType type);

    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity);
    void AddImpulse(Vec2 impulse) { SetVelocity(velocity_ + impulse / mass); }

    Vec2 Position() const;
    /// Teleports, keeping the velocity and the object's depth.
    void SetPosition(Vec2 position);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    friend class Simulation;

    bool Turns() const { return turns || hinge; }
    bool IsInPlay() const { return handle_ != nullptr && simulated; }
    float Radians() const;

    void BeforeStep();
    void AfterStep(float seconds);
    void TakeBox2DMove();
    void FollowObject();
    void ApplyMass();
    /// Notes where the hinge's point stands in the world: the pin stays there until the object is moved.
    void Pin(Vec2 point);
    /// Swings about the pin by itself for one step, as Box2D would swing it, turned only by gravity and drag.
    void Swing(float seconds, Vec2 pin);

    /// Whether the object stands as the last swing left it, which costs less to tell than its place in the world.
    bool LeftAsSwung() const;
    /// The centre of mass from the object's origin, as Box2D places it.
    Vec2 ScaledCentre() const;

    BodyType type_ = BodyType::Dynamic;
    Vec2 velocity_{0};
    /// Where the object was left; when it is found anywhere else, somebody has moved it.
    Vec2 leftAt_{0};
    float leftAtRadians_ = 0;
    b2Body* handle_ = nullptr;
    b2Joint* pin_ = nullptr;
    /// A hinged body without a collider in Box2D can meet nothing, so it is left out of Box2D, which would give it an
    /// island and a joint to solve of its own, and swings here instead. Where its pin was put, the object's origin
    /// from the pin then, and its angle then.
    bool swingsAlone_ = false;
    std::optional<Vec2> pinnedAt_;
    Vec2 originFromPin_{0};
    float pinnedRadians_ = 0;
    /// What the last swing left.
    struct Swung {
        Vec3 localPosition{0};
        Quat localRotation = kNoRotation;
        Mat4 parentWorld{1};
        float depth = 0;
    };
    std::optional<Swung> swung_;
};

}  // namespace thornveil
