/*
 * Translates pieces into Box2D shapes and ties each fixture to its collider. The number of points
 * picks the shape: one makes a circle, two an edge, and anything else a box. New and reshaped
 * fixtures go through the same `Shape` overloads, so both end up with the same geometry.
 */
#include "engine/physics/fixture.hpp"

#include <bit>

namespace thornveil {

namespace {

/// Box2D lets shapes sink this far into each other. With a skin just as thick, a body rests exactly on a surface.
constexpr float kSkin = b2_linearSlop;
/// Box2D refuses a polygon whose corners all but coincide.
constexpr float kSmallestHalfSize = 2 * b2_linearSlop;

void Shape(b2CircleShape& circle, const Piece& piece) {
    circle.m_p = ToBox2D(piece.points[0]);
    circle.m_radius = piece.radius;
}

void Shape(b2EdgeShape& edge, const Piece& piece) {
    edge.SetTwoSided(ToBox2D(piece.points[0]), ToBox2D(piece.points[1]));
    edge.m_radius = kSkin;
}

void Shape(b2PolygonShape& box, const Piece& piece) {
    // A piece holds only corners, so size, centre and angle are worked back from corners 0, 1 and
    // 3. Corners (0,0), (2,0), (2,1), (0,1) give half sizes 1 and 0.5, centre (1, 0.5) and angle
    // 0.
    const Vec2 across = piece.points[1] - piece.points[0];
    const Vec2 up = piece.points[3] - piece.points[0];
    // The middle of a capsule that is no taller than wide has no height, and this minimum keeps it
    // a valid polygon.
    const auto half = [](Vec2 side) { return std::max(glm::length(side) / 2, kSmallestHalfSize); };
    box.SetAsBox(half(across), half(up), ToBox2D(piece.points[0] + (across + up) / 2.0f),
                 std::atan2(across.y, across.x));
    box.m_radius = kSkin;
}

template <class Kind>
b2Fixture* Add(b2Body& host, const Piece& piece, Collider& collider) {
    Kind shape;
    Shape(shape, piece);
    b2FixtureDef fixture;
    fixture.shape = &shape;
    // The fixture holds a bare address, so it must be released before its collider goes;
    // `OnDisable` does that.
    fixture.userData.pointer = std::bit_cast<std::uintptr_t>(&collider);
    // Box2D clones the shape, so the local one may end here.
    return host.CreateFixture(&fixture);
}

}  // namespace

b2Fixture* AddFixture(b2Body& host, const Piece& piece, Collider& collider) {
    switch (piece.count) {
        case 1: return Add<b2CircleShape>(host, piece, collider);
        case 2: return Add<b2EdgeShape>(host, piece, collider);
        default: return Add<b2PolygonShape>(host, piece, collider);
    }
}

void Reshape(b2Fixture& fixture, const Piece& piece) {
    b2Shape& shape = *fixture.GetShape();
    switch (piece.count) {
        case 1: return Shape(static_cast<b2CircleShape&>(shape), piece);
        case 2: return Shape(static_cast<b2EdgeShape&>(shape), piece);
        default: return Shape(static_cast<b2PolygonShape&>(shape), piece);
    }
}

Collider& ColliderOf(b2Fixture& fixture) {
    return *std::bit_cast<Collider*>(fixture.GetUserData().pointer);
}

}  // namespace thornveil
