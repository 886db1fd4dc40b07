#include "engine/physics/touches.hpp"

#include "engine/core/log.hpp"
#include "engine/physics/fixture.hpp"
#include "engine/physics/simulation.hpp"

namespace thornveil {

namespace {

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::ranges::find(list, value) != list.end();
}

void Tell(Collider* listener, const Collision& collision, bool solid, bool began) {
    if (!listener || !listener->IsLive() || !collision.other) return;
    Guarded([&] {
        if (solid) {
            (began ? listener->collisionBegan : listener->collisionEnded).Raise(collision);
        } else {
            (began ? listener->triggerEntered : listener->triggerExited).Raise(*collision.other);
        }
    });
}

}  // namespace

bool Touches::Touch::operator==(const Touch& other) const {
    if (solid != other.solid) return false;
    // Each side is looked up once, as the lists are compared pair by pair at every step.
    const Collider* mine[] = {first.Get(), second.Get()};
    const auto involves = [&](const Collider* collider) { return mine[0] == collider || mine[1] == collider; };
    return involves(other.first.Get()) && involves(other.second.Get());
}

void Touches::Update(Simulation& simulation) {
    found_.clear();
    FindContacts(simulation.World());
    FindOverlaps(simulation);

    // A handler may switch colliders off, which shortens the list: look again after each one.
    while (true) {
        const auto over = std::ranges::find_if(announced_, [&](const Touch& old) { return !Contains(found_, old); });
        if (over == announced_.end()) break;
        const Touch ended = *over;
        announced_.erase(over);
        Announce(ended, false);
    }
    for (const Touch& touch : found_) {
        if (Contains(announced_, touch) || !touch.first->IsLive() || !touch.second->IsLive()) continue;
        announced_.push_back(touch);
        Announce(touch, true);
    }
}

void Touches::EndAllOf(Collider& leaving) {
    std::vector<Touch> ended;
    std::erase_if(announced_, [&](const Touch& touch) {
        if (touch.Involves(&leaving)) ended.push_back(touch);
        return touch.Involves(&leaving);
    });
    for (const Touch& touch : ended) Announce(touch, false);
}

void Touches::FindContacts(b2World& world) {
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        Note({RefTo(ColliderOf(*contact->GetFixtureA())), RefTo(ColliderOf(*contact->GetFixtureB())), true,
              FromBox2D(manifold.points[0]), FromBox2D(manifold.normal)});
    }
}

void Touches::FindOverlaps(Simulation& simulation) {
    // Nothing moves during the search, so each outline is placed once, and only when a trigger may meet it.
    std::size_t count = 0;
    simulation.colliders.ForEach([&](Collider& collider) {
        if (!collider.IsInPlay()) return;
        if (count == placed_.size()) placed_.emplace_back();
        placed_[count++] = {&collider, collider.carrier_.Get()};
    });
    // Each collider's outline is asked for once, so it holds until the search ends.
    const auto outline = [](Placed& placed) -> const Outline& {
        if (!placed.outline) placed.outline = &placed.collider->OutlineAfterStep();
        return *placed.outline;
    };

    for (std::size_t i = 0; i < count; ++i) {
        Collider& trigger = *placed_[i].collider;
        if (!trigger.isTrigger) continue;
        for (std::size_t j = 0; j < count; ++j) {
            Collider& other = *placed_[j].collider;
            // The same carrier, or none on either side, means that the two can never move against each other.
            if (placed_[j].carrier == placed_[i].carrier || !trigger.CanMeet(other, simulation)) continue;
            const Outline& theirs = outline(placed_[j]);
            if (std::ranges::any_of(outline(placed_[i]), [&](const Piece& piece) { return Overlap(piece, theirs); })) {
                Note({RefTo(trigger), RefTo(other)});
            }
        }
    }
}

void Touches::Note(const Touch& touch) {
    if (!Contains(found_, touch)) found_.push_back(touch);
}

void Touches::Announce(const Touch& touch, bool began) {
    Tell(touch.first.Get(), {touch.second, touch.point, -touch.normal}, touch.solid, began);
    Tell(touch.second.Get(), {touch.first, touch.point, touch.normal}, touch.solid, began);
}

}  // namespace thornveil
