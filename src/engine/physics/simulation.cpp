/*
 * Steps the Box2D world each time the physics phase is raised. Colliders and then bodies prepare,
 * the world moves in one or more slices, the bodies finish, and only then are touches compared, so
 * that event handlers run while Box2D is idle.
 */
#include "engine/physics/simulation.hpp"

#include "engine/physics/fixture.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
/// Box2D slows a body that would go further than `b2_maxTranslation` in one step, which would cut a long push short.
/// Such a step is split.
constexpr float kLongestMove = 0.95f * b2_maxTranslation;
constexpr float kMostSplits = 32;

class ColliderFilter final : public b2ContactFilter {
public:
    explicit ColliderFilter(const Simulation& simulation) : simulation_(simulation) {}

private:
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override {
        return ColliderOf(*first).CanMeet(ColliderOf(*second), simulation_);
    }

    const Simulation& simulation_;
};

}  // namespace

// Box2D keeps a bare pointer to the filter, so the filter is declared before the world and
// outlives it. The subscription is declared last and therefore ends first.
Simulation::Simulation()
    : filter_(std::make_unique<ColliderFilter>(*this)),
      world_(std::make_unique<b2World>(b2Vec2(0, Physics2D::kGravity))),
      stepping_(Engine::Current().On(Phase::Physics).Subscribe([this] { Step(Time().DeltaTime()); })) {
    world_->SetAllowSleeping(false);
    world_->SetContactFilter(filter_.get());
    const b2BodyDef atOrigin;
    scenery_ = world_->CreateBody(&atOrigin);
}

Simulation::~Simulation() = default;

void Simulation::IgnoreLayers(int first, int second) {
    ignoredLayers_.at(first) = ignoredLayers_.at(first) | LayerMask::Of(second);
    ignoredLayers_.at(second) = ignoredLayers_.at(second) | LayerMask::Of(first);
    // Box2D asks its filter when a contact is made or flagged, so pairs that already have one
    // would keep the old answer.
    colliders.ForEach([](Collider& collider) { collider.Refilter(); });
}

void Simulation::Step(float seconds) {
    colliders.ForEach([](Collider& collider) { collider.BeforeStep(); });
    float topSpeed = 0;
    bodies.ForEach([&](Body& body) {
        body.BeforeStep();
        if (body.simulated && !body.swingsAlone_) topSpeed = std::max(topSpeed, glm::length(body.Velocity()));
    });

    // With `b2_maxTranslation` at 2, a slice may cover 1.9 units: 300 units per second over 0.02 s
    // is 6 units, so 4 slices. A world at rest still gets one.
    const float splits = std::clamp(std::ceil(topSpeed * seconds / kLongestMove), 1.0f, kMostSplits);
    for (int i = 0; i < static_cast<int>(splits); ++i) {
        world_->Step(seconds / splits, kVelocityIterations, kPositionIterations);
    }

    bodies.ForEach([&](Body& body) { body.AfterStep(seconds); });
    touches.Update(*this);
}

}  // namespace thornveil
