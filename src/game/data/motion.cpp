/*
 * Launches bodies so that they slide a wanted distance, and tells how far a moving body will still
 * slide. The tables are read from data assets into curves, which RunState keeps, so callers share
 * one copy. The AddFixedDistanceForce overloads end in the one that takes a vector, which looks up
 * the speed and replaces the velocity. The AddDistanceForce pair computes its launch from drag
 * instead.
 */
#include "game/data/motion.hpp"

#include "engine/physics/physics_2d.hpp"
#include "engine/scene/resources.hpp"

namespace thornveil {

namespace {

constexpr float kRisingSpeed = 1;
constexpr float kTerminalSpeedShare = 0.9f;

// A missing file gives no rows, so the inertia and dash curves keep just their starting key (0,
// 0).
std::vector<Json> ReadRows(const std::string& path, const char* list) {
    if (Resources::HasFile(path + ".json")) return Resources::ReadJson(path)[list].Items();
    Log::Exception("数据丢失!");
    return {};
}

/// A launch speed and how far it slides a body.
struct DashData {
    float force;
    float distance;
};

struct ListData_Dash {
    explicit ListData_Dash(const std::string& path) {
        for (const Json& row : ReadRows(path, "dashDatas")) {
            dashDatas.push_back({row["force"].As<float>(), row["distance"].As<float>()});
        }
    }

    std::vector<DashData> dashDatas;
};

/// The value `z` of both parry curves, at the time `x` of one and `y` of the other.
struct VectorData {
    float x, y, z;
};

struct ListData_Vector {
    explicit ListData_Vector(const std::string& path) {
        for (const Json& row : ReadRows(path, "vectorDatas")) {
            vectorDatas.push_back({row["x"].As<float>(), row["y"].As<float>(), row["z"].As<float>()});
        }
    }

    std::vector<VectorData> vectorDatas;
};

// Each row feeds both curves with its axes swapped: force 10 and distance 2 become the key (10, 2)
// in one and (2, 10) in the other. They undo each other only while distance rises with force.
struct InertiaTable {
    explicit InertiaTable(const std::string& path = "GameData/InertialDistanceData") {
        for (const auto [force, distance] : ListData_Dash(path).dashDatas) {
            distanceBySpeed.AddKey(force, distance);
            speedByDistance.AddKey(distance, force);
        }
    }

    Curve distanceBySpeed{{0, 0}};
    Curve speedByDistance{{0, 0}};
};

// A type of its own, so that RunState keeps this table apart from the InertiaTable it derives
// from.
struct DashTable : InertiaTable {
    DashTable() : InertiaTable("GameData/DashData_0.5") {}
};

struct ParryingVectors {
    ParryingVectors() {
        for (const auto [x, y, z] : ListData_Vector("GameData/ParryingVectorData").vectorDatas) {
            ParryingVectorX.AddKey(x, z);
            ParryingVectorY.AddKey(y, z);
        }
    }

    Curve ParryingVectorX;
    Curve ParryingVectorY;
};

// Assumes that each step takes the share drag * fixedDeltaTime off the speed before the body
// moves. With mass 1, drag 5, a step of 0.02 and distance 1.8 it gives 9 / 0.9 = 10: the first
// step covers 0.18, each later one 0.9 of the last, and the sum is 1.8. The product of drag and
// step must stay below 1, or the divisor reaches zero or turns negative.
float ImpulseToSlide(const Body& body, float distance) {
    return body.mass * distance * body.drag / (1 - Time().fixedDeltaTime * body.drag);
}

}  // namespace

const Curve& Extend_C::F_D() {
    return RunState<InertiaTable>().distanceBySpeed;
}

const Curve& Extend_C::D_F() {
    return RunState<InertiaTable>().speedByDistance;
}

const Curve& Extend_C::dashCurve() {
    return RunState<DashTable>().speedByDistance;
}

float Extend_C::dashCurveMaxDistance() {
    // The curve starts with the key (0, 0), so there is a last key even when the table is missing,
    // and the result is then 0.
    return dashCurve().Keys().back().time;
}

void Extend_C::AddFixedDistanceForce(Body& body, float distance, bool right) {
    if (distance < 0) Log::Exception("突进距离为负!!({})", distance);
    AddFixedDistanceForce(body, Vec2(right ? 1 : -1, 0), distance);
}

void Extend_C::AddFixedDistanceForce(Body& body, Vec2 vector, float distance) {
    body.SetVelocity(vector * D_F().Evaluate(distance));
}

void Extend_C::AddFixedDistanceForce(Body& A, const Body& B, float distance, bool right, float max) {
    // B's slide is read before A's velocity is replaced, which is what lets both be the same body.
    // For a push of 3 to the left while B slides 5 to the right, with max 2.3, shift is -3 + 2.3 =
    // -0.7, so A goes 0.7 to the left.
    const float slide = std::clamp(GetDashDistance(B, false), -max, max);
    const float shift = (right ? std::abs(distance) : -std::abs(distance)) + slide;
    AddFixedDistanceForce(A, std::abs(shift), shift >= 0);
}

float Extend_C::GetDashDistance(const Body& body, bool abs) {
    const float speed = body.Velocity().x;
    // The curve begins at speed 0, so it is read with the bare speed and the direction is put back
    // afterwards. Vertical speed plays no part.
    const float distance = F_D().Evaluate(std::abs(speed));
    return abs || speed > 0 ? distance : -distance;
}

bool Extend_C::IsStop(const Body& body, float force) {
    const Vec2 velocity = body.Velocity();
    if (velocity.y > kRisingSpeed || std::abs(velocity.x) > force) return false;
    // Without drag there is no terminal speed to divide out, so such a body skips the test of its
    // fall.
    return body.drag == 0 || velocity.y >= Physics2D::kGravity * body.gravityScale / body.drag / kTerminalSpeedShare;
}

Vec2 Extend_C::GetParryingVector(float angle, bool /*right*/) {
    const auto& vectors = RunState<ParryingVectors>();
    return {vectors.ParryingVectorX.Evaluate(angle), vectors.ParryingVectorY.Evaluate(angle)};
}

void Extend_C::AddDistanceForce(Body& body, float distance) {
    body.AddImpulse({ImpulseToSlide(body, distance), 0});
}

void Extend_C::AddDistanceForce(Body& body, Vec2 vector, float distance) {
    body.SetVelocity(vector * ImpulseToSlide(body, distance));
    Log::Info("({:.2f}, {:.2f})", body.Velocity().x, body.Velocity().y);
}

}  // namespace thornveil
