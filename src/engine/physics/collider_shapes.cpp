#include "engine/physics/collider_shapes.hpp"

namespace thornveil {

void CircleCollider::AddPieces(Outline& outline) const {
    outline.push_back(Piece::Circle({}, radius));
}

void BoxCollider::AddPieces(Outline& outline) const {
    outline.push_back(Piece::Box({}, size));
}

void CapsuleCollider::AddPieces(Outline& outline) const {
    // The middle is a little narrower than the ends, so that its corners never catch on anything.
    constexpr float kMiddleWidth = 0.9f;
    const float straight = std::max(size.y - size.x, 0.0f);
    outline.push_back(Piece::Circle({0, -straight / 2}, size.x / 2));
    outline.push_back(Piece::Circle({0, straight / 2}, size.x / 2));
    outline.push_back(Piece::Box({}, {size.x * kMiddleWidth, straight}));
}

void EdgeCollider::AddPieces(Outline& outline) const {
    for (std::size_t i = 1; i < points.size(); ++i) outline.push_back(Piece::Line(points[i - 1], points[i]));
}

}  // namespace thornveil
