#pragma once

#include <vector>

#include "engine/core/roster.hpp"
#include "engine/physics/collider.hpp"

class b2World;

namespace thornveil {

class Simulation;

/// Which colliders touch. It compares each step with the one before and raises the colliders' events, which is how
/// no game code ever runs inside Box2D.
class Touches {
public:
    void Update(Simulation& simulation);
    void EndAllOf(Collider& leaving);

private:
    struct Touch {
        Ref<Collider> first, second;
        bool solid = false;
        Vec2 point{0};
        Vec2 normal{0};  ///< From the first to the second.

        bool Involves(const Collider* collider) const { return first.Get() == collider || second.Get() == collider; }
        bool operator==(const Touch& other) const;
    };

    void FindContacts(b2World& world);
    /// A collider in play, and its outline once something has asked for it.
    struct Placed {
        Collider* collider = nullptr;
        const Body* carrier = nullptr;
        const Outline* outline = nullptr;
    };

    void FindOverlaps(Simulation& simulation);
    void Note(const Touch& touch);
    static void Announce(const Touch& touch, bool began);

    std::vector<Touch> announced_;
    std::vector<Touch> found_;
    std::vector<Placed> placed_;
};

}  // namespace thornveil
