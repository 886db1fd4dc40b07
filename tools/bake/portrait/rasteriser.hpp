#pragma once

#include <vector>

#include "body.hpp"

namespace thornveil::bake {

/// The nearest surface at one pixel.
struct Fragment {
    static constexpr float kNothing = 1e9f;

    float depth = kNothing;
    Vec3 normal{};  ///< x right, y up, z away from the viewer.
    Vec3 colour{};

    bool Covered() const { return depth < kNothing; }
};

/// A square picture of meshes, before any lighting. It needs no display, so the build can use it.
class Rasteriser {
public:
    explicit Rasteriser(int size);

    /// `view` turns, moves and evenly scales the mesh so that the picture spans -1..1 in x and y; z is depth.
    void Draw(const Mesh& mesh, const Mat4& view);

    int Size() const { return size_; }
    /// Rows count from the top. Beyond the picture, its nearest pixel.
    const Fragment& At(int x, int y) const;

private:
    struct Corner {
        Vec2 pixel;
        Fragment fragment;
    };

    void Fill(const Corner& a, const Corner& b, const Corner& c);

    int size_;
    std::vector<Fragment> fragments_;
};

}  // namespace thornveil::bake
