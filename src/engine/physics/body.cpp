/*
 * Moves an object through Box2D or, for a hinged dynamic body without fixtures, by a pendulum
 * calculation of its own. `BeforeStep` chooses between the two and carries the object's state
 * over; `AfterStep` writes the result back to the object. Both ways share `velocity_` and the
 * place where the object was last left, which is how a move from outside is noticed. The pin is
 * kept as a world point, so it outlives a change between the two.
 */
#include "engine/physics/body.hpp"

#include "engine/physics/box2d.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/physics/simulation.hpp"
#include "engine/scene/engine.hpp"

namespace thornveil {

namespace {

/// How far from its centre the mass of a turning body counts as spread, in units.
constexpr float kGyrationRadius = 0.3f;

bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

Vec2 Turned(Vec2 v, float radians) {
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {cos * v.x - sin * v.y, sin * v.x + cos * v.y};
}

}  // namespace

void Body::SetType(BodyType type) {
    type_ = type;
    if (type == BodyType::Static) velocity_ = {};
}

void Body::SetVelocity(Vec2 velocity) {
    // Also catches an impulse on a body of zero mass, where the division gives no finite number.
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

Vec2 Body::ScaledCentre() const {
    return centreOfMass * Vec2(Owner().WorldScale());
}

void Body::OnEnable() {
    auto& simulation = RunState<Simulation>();
    const b2BodyDef atOrigin;
    handle_ = simulation.World().CreateBody(&atOrigin);
    // Matches the new Box2D body at the origin, so an object standing elsewhere counts as moved in
    // the first step.
    leftAt_ = {};
    leftAtRadians_ = 0;
    simulation.bodies.Add(*this);
    for (Collider* collider : Owner().GetAll<Collider>()) collider->FindBody();
}

void Body::OnDisable() {
    auto& simulation = RunState<Simulation>();
    for (Collider* collider : Owner().GetAll<Collider>()) collider->ReleaseFixtures();
    // Box2D destroys a body's joints along with it, so `pin_` is only cleared.
    simulation.World().DestroyBody(std::exchange(handle_, nullptr));
    pin_ = nullptr;
    pinnedAt_.reset();
    swung_.reset();
    simulation.bodies.Remove(*this);
}

void Body::BeforeStep() {
    // The colliders have been fitted already, so the fixtures are this step's.
    const bool swungAlone = std::exchange(
        swingsAlone_, simulated && hinge && type_ == BodyType::Dynamic && handle_->GetFixtureList() == nullptr);
    handle_->SetEnabled(simulated && !swingsAlone_);
    if (!simulated) return;
    if (swingsAlone_) {
        handle_->SetType(b2_dynamicBody);  // Which keeps its angular velocity.
        if (!LeftAsSwung()) {
            swung_.reset();
            FollowObject();
        }
        if (hinge && !pinnedAt_) Pin(*hinge);
        return;
    }
    swung_.reset();

    // Swinging did not move the Box2D body. It must catch up here, since `FollowObject` does
    // nothing when the object is where it was left.
    if (swungAlone) handle_->SetTransform(ToBox2D(leftAt_), leftAtRadians_);
    handle_->SetType(type_ == BodyType::Dynamic ? b2_dynamicBody : b2_staticBody);
    FollowObject();
    ApplyMass();
    if (hinge && !pinnedAt_) Pin(*hinge);
    if (pinnedAt_ && !pin_) {
        b2RevoluteJointDef pin;
        pin.Initialize(&RunState<Simulation>().Scenery(), handle_, ToBox2D(*pinnedAt_));
        // Otherwise Box2D would ignore contacts between this body and the scenery body it is
        // pinned to.
        pin.collideConnected = true;
        pin_ = handle_->GetWorld()->CreateJoint(&pin);
    }
    handle_->SetLinearDamping(drag);
    handle_->SetAngularDamping(angularDrag);
    handle_->SetGravityScale(gravityScale);
    // Comes after the mass, because Box2D adjusts the velocity of a turning body when its centre
    // of mass shifts.
    handle_->SetLinearVelocity(ToBox2D(velocity_));
}

void Body::FollowObject() {
    if (!IsFinite(Position())) {
        Log::Error("{} was moved to a position that is not finite", Owner().name);
        // Goes back to the last place it was left, at depth 0.
        Owner().SetPosition({leftAt_, 0});
    }
    const Vec2 position = Position();
    const float radians = Radians();
    if (position == leftAt_ && radians == leftAtRadians_) return;

    leftAt_ = position;
    leftAtRadians_ = radians;
    handle_->SetTransform(ToBox2D(position), radians);
    // `BeforeStep` then pins the hinge's point anew where the object now stands.
    pinnedAt_.reset();
    if (pin_) handle_->GetWorld()->DestroyJoint(std::exchange(pin_, nullptr));
}

void Body::ApplyMass() {
    // Zero inertia keeps Box2D from turning an upright body.
    b2MassData data{.mass = mass, .center = b2Vec2_zero, .I = 0};
    if (Turns()) {
        data.center = ToBox2D(ScaledCentre());
        // Box2D wants the inertia about the body's origin, hence the added distance of the centre:
        // mass 2 with the centre one unit away gives 2 * (0.09 + 1) = 2.18.
        data.I = mass * (kGyrationRadius * kGyrationRadius + data.center.LengthSquared());
    }
    handle_->SetMassData(&data);
}

void Body::Pin(Vec2 point) {
    pinnedAt_ = Vec2(Owner().ToWorld({point, 0}));
    originFromPin_ = Position() - *pinnedAt_;
    pinnedRadians_ = Radians();
}

void Body::Swing(float seconds, Vec2 pin) {
    // Box2D's order: gravity and drag change the velocities, then the pin keeps the angular momentum about itself.
    const float bodyMass = mass > 0 ? mass : 1;
    const Vec2 centre = ScaledCentre();
    const auto armAt = [&](Vec2 origin, float radians) {
        return origin - pin + (centre == Vec2(0) ? centre : Turned(centre, radians));
    };
    const Vec2 arm = armAt(leftAt_, leftAtRadians_);
    const float spin = bodyMass * kGyrationRadius * kGyrationRadius;
    // Dividing by 1 + seconds * drag slows the body without ever reversing it: a drag of 2 over
    // half a second halves the velocity.
    const Vec2 velocity =
        (velocity_ + seconds * gravityScale * Vec2(0, Physics2D::kGravity)) * (1 / (1 + seconds * drag));
    const float angular = handle_->GetAngularVelocity() * (1 / (1 + seconds * angularDrag));
    // Angular momentum about the pin over inertia about the pin. With mass 1, no spin, an arm of
    // (0.4, 0) and a velocity of (0, -1), it is -0.4 / (0.09 + 0.16) = -1.6 radians per second.
    const float swing = (spin * angular + bodyMass * (arm.x * velocity.y - arm.y * velocity.x)) /
                        (spin + bodyMass * glm::dot(arm, arm));

    const float turned = leftAtRadians_ + seconds * swing;
    // Worked out from the offset noted at pinning, not from the last step, so rounding does not
    // build up and change the distance to the pin.
    const Vec2 origin = pin + Turned(originFromPin_, turned - pinnedRadians_);
    const Vec2 newArm = armAt(origin, turned);
    velocity_ = swing * Vec2(-newArm.y, newArm.x);
    // The Box2D body stores the spin between steps, both for the next swing and for a return to
    // Box2D.
    handle_->SetAngularVelocity(swing);

    // What it is told is where it stands: its place in the world is worked out only when someone asks for it.
    Object& object = Owner();
    // Reuses the last depth, as asking for the position would work out the world place.
    const float depth = swung_ ? swung_->depth : object.Position().z;
    object.SetPosition({origin, depth});
    object.SetRotation({std::cos(turned / 2), 0, 0, std::sin(turned / 2)});
    leftAt_ = origin;
    leftAtRadians_ = turned;
    const Object* parent = object.Parent();
    swung_ = {object.LocalPosition(), object.LocalRotation(), parent ? parent->WorldMatrix() : Mat4(1), depth};
}

bool Body::LeftAsSwung() const {
    if (!swung_) return false;
    const Object& object = Owner();
    const Object* parent = object.Parent();
    // The parent's matrix is compared as well, so moving a parent also counts as moving the body.
    return object.LocalPosition() == swung_->localPosition && object.LocalRotation() == swung_->localRotation &&
           (parent ? parent->WorldMatrix() : Mat4(1)) == swung_->parentWorld;
}

void Body::AfterStep(float seconds) {
    if (!simulated || type_ == BodyType::Static) return;
    if (swingsAlone_ && pinnedAt_) return Swing(seconds, *pinnedAt_);

    TakeBox2DMove();
    // Read back from the object and not from Box2D, so that rounding in its transform is not taken
    // for a teleport in the next step.
    leftAt_ = Position();
    leftAtRadians_ = Radians();
}

void Body::TakeBox2DMove() {
    velocity_ = FromBox2D(handle_->GetLinearVelocity());

    // A fighter at rest is left alone, so that its bones keep their cached places.
    if (const Vec2 position = FromBox2D(handle_->GetPosition()); position != leftAt_) SetPosition(position);
    if (Turns()) Owner().SetRotation(AngleAxis(handle_->GetAngle() * kDegreesPerRadian, {0, 0, 1}));
}

}  // namespace thornveil
