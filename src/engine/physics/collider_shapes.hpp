#pragma once

#include "engine/physics/collider.hpp"

namespace thornveil {

class CircleCollider final : public Collider {
public:
    float radius = 0.5f;

private:
    void AddPieces(Outline& outline) const override;
};

class BoxCollider final : public Collider {
public:
    Vec2 size{1};

private:
    void AddPieces(Outline& outline) const override;
};

/// Upright. One that is no taller than it is wide is a circle.
class CapsuleCollider final : public Collider {
public:
    Vec2 size{0.5f, 1};

private:
    void AddPieces(Outline& outline) const override;
};

/// An open line through `points`.
class EdgeCollider final : public Collider {
public:
    std::vector<Vec2> points;

private:
    void AddPieces(Outline& outline) const override;
};

}  // namespace thornveil
