#pragma once

#include <vector>

#include "engine/core/event.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/outline.hpp"

class b2Fixture;

namespace thornveil {

class Collider;
class Simulation;

/// A solid contact, as one of its two colliders sees it.
struct Collision {
    Ref<Collider> other;
    Vec2 point{0};
    Vec2 normal{0};  ///< Away from the other.
};

/// A shape on the x-y plane, on its object's layer (`collider_shapes.hpp` has the kinds). It moves with the `Body` on
/// its own object; without one it is scenery that stands wherever its object is. Every field may change at any time.
class Collider : public Component {
public:
    Vec2 offset{0};
    float friction = 0;
    /// A trigger stops nothing and no query finds it; it reports the colliders that it overlaps, when one of the two
    /// has a body on or above its object. One without a body of its own is put in place once a frame, so that on a
    /// bone it asks for no pose of its own.
    bool isTrigger = false;

    // Raised on both colliders, after the bodies have moved, so a handler may change anything. A collider that is
    // switched off or destroyed leaves whatever it touched at once, and only the other one hears of it.
    Event<Collider&> triggerEntered;
    Event<Collider&> triggerExited;
    Event<const Collision&> collisionBegan;
    Event<const Collision&> collisionEnded;

    /// Lets these two pass through each other, or collide again.
    void IgnoreCollision(Collider& other, bool ignore = true);
    /// Whether the layer matrix and the ignored pairs let these two meet.
    bool CanMeet(const Collider& other) const;
    /// The same, for a caller that holds the run's simulation already.
    bool CanMeet(const Collider& other, const Simulation& simulation) const;

    /// False while it or its body is out of the world.
    bool IsInPlay() const { return IsLive() && (!body_ || body_->IsInPlay()); }
    /// Valid until the next call.
    const Outline& WorldOutline() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Body;
    friend class Simulation;
    friend class Touches;

    /// Appends the shape's pieces, about the origin and without the offset.
    virtual void AddPieces(Outline& outline) const = 0;

    /// In the space of its body, or of the world when it has none.
    void BuildOutline(Outline& outline) const;
    /// `WorldOutline` once the bodies have moved in a step, from what was fitted before it where that still holds.
    const Outline& OutlineAfterStep() const;
    void FindBody();
    void BeforeStep();
    void FitFixtures(b2Body& host);
    void ReleaseFixtures();
    void Refilter();

    Ref<Body> body_;
    Ref<Body> carrier_;  ///< The body on or above its object.
    std::vector<Ref<Collider>> ignored_;
    mutable Outline scratch_;
    mutable std::uint64_t placedInFrame_ = 0;

    // What Box2D has been told.
    std::vector<b2Fixture*> fixtures_;
    Outline fitted_;
    int fittedLayer_ = 0;
};

}  // namespace thornveil
