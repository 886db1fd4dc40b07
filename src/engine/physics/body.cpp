#include "engine/physics/body.hpp"

#include "engine/physics/box2d.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/simulation.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil {

namespace {

/// How far from its centre the mass of a turning body counts as spread, in units.
constexpr float kGyrationRadius = 0.3f;

bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

void Body::SetType(BodyType type) {
    type_ = type;
    if (type == BodyType::Static) velocity_ = {};
}

void Body::SetVelocity(Vec2 velocity) {
    if (!IsFinite(velocity)) return Log::Error("{} was given a velocity that is not finite", Owner().name);
    if (type_ == BodyType::Dynamic) velocity_ = velocity;
}

Vec2 Body::Position() const {
    return Owner().Position();
}

void Body::SetPosition(Vec2 position) {
    Owner().SetPosition({position, Owner().Position().z});
}

float Body::Radians() const {
    if (!Turns()) return 0;
    const Vec3 right = Owner().Rotation() * Vec3(1, 0, 0);
    return std::atan2(right.y, right.x);
}

void Body::OnEnable() {
    auto& simulation = RunState<Simulation>();
    const b2BodyDef atOrigin;
    handle_ = simulation.World().CreateBody(&atOrigin);
    leftAt_ = {};
    leftAtRadians_ = 0;
    simulation.bodies.Add(*this);
    for (Collider* collider : Owner().GetAll<Collider>()) collider->FindBody();
}

void Body::OnDisable() {
    auto& simulation = RunState<Simulation>();
    for (Collider* collider : Owner().GetAll<Collider>()) collider->ReleaseFixtures();
    simulation.World().DestroyBody(std::exchange(handle_, nullptr));
    pin_ = nullptr;
    simulation.bodies.Remove(*this);
}

void Body::BeforeStep() {
    handle_->SetEnabled(simulated);
    if (!simulated) return;

    handle_->SetType(type_ == BodyType::Dynamic ? b2_dynamicBody : b2_staticBody);
    FollowObject();
    ApplyMass();
    if (hinge && !pin_) Pin(*hinge);
    handle_->SetLinearDamping(drag);
    handle_->SetAngularDamping(angularDrag);
    handle_->SetGravityScale(gravityScale);
    handle_->SetLinearVelocity(ToBox2D(velocity_));
}

void Body::FollowObject() {
    if (!IsFinite(Position())) {
        Log::Error("{} was moved to a position that is not finite", Owner().name);
        Owner().SetPosition({leftAt_, 0});
    }
    const Vec2 position = Position();
    const float radians = Radians();
    if (position == leftAt_ && radians == leftAtRadians_) return;

    leftAt_ = position;
    leftAtRadians_ = radians;
    handle_->SetTransform(ToBox2D(position), radians);
    if (pin_) handle_->GetWorld()->DestroyJoint(std::exchange(pin_, nullptr));
}

void Body::ApplyMass() {
    b2MassData data{.mass = mass, .center = b2Vec2_zero, .I = 0};
    if (Turns()) {
        data.center = ToBox2D(centreOfMass * Vec2(Owner().WorldScale()));
        data.I = mass * (kGyrationRadius * kGyrationRadius + data.center.LengthSquared());
    }
    handle_->SetMassData(&data);
}

void Body::Pin(Vec2 point) {
    b2RevoluteJointDef pin;
    pin.Initialize(&RunState<Simulation>().Scenery(), handle_, ToBox2D(Owner().ToWorld({point, 0})));
    pin.collideConnected = true;
    pin_ = handle_->GetWorld()->CreateJoint(&pin);
}

void Body::AfterStep() {
    if (!simulated || type_ == BodyType::Static) return;
    velocity_ = FromBox2D(handle_->GetLinearVelocity());

    // A fighter at rest is left alone, so that its bones keep their cached places.
    if (const Vec2 position = FromBox2D(handle_->GetPosition()); position != leftAt_) SetPosition(position);
    if (Turns()) Owner().SetRotation(AngleAxis(handle_->GetAngle() * kDegreesPerRadian, {0, 0, 1}));
    leftAt_ = Position();
    leftAtRadians_ = Radians();
}

}  // namespace thornveil
