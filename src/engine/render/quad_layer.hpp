#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/paint.hpp"
#include "engine/render/view.hpp"

namespace thornveil {

/// Quads seen through one view: it drops those off the screen, sorts the rest and groups them into few draw calls.
class QuadLayer {
public:
    /// The triangles of one draw call.
    struct Batch {
        Paint paint;
        std::vector<std::uint32_t> indices;
        std::vector<Rect> areas;
        /// Its picture, colour and corners are all opaque: it covers what lies behind it, and need not blend.
        bool opaque = true;
    };

    /// A vertex shader may move quads, as it bends grass: those up to `sway` of the screen's height past its edges are
    /// kept. Elsewhere, what lies off the screen keeps no picture in memory.
    void Begin(const View& view, float sway = 0);
    /// Says whether any of the quads is on the screen.
    bool Add(const Paint& paint, std::span<const Vertex> quads, int order = 0, float z = 0);

    /// In drawing order. Quads move up to an earlier batch of the same paint when nothing between overlaps them.
    std::vector<Batch> Batches() const;
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    /// Adds the pictures of the quads on the screen to `shown`.
    void CollectTextures(std::vector<std::shared_ptr<const Texture>>& shown) const;
    /// Adds the materials of the quads on the screen to `shown`.
    void CollectMaterials(std::vector<const Material*>& shown) const;
    const View& GetView() const { return view_; }

private:
    struct Item {
        Paint paint;
        std::uint32_t firstVertex = 0;
        std::uint32_t endVertex = 0;
        Rect area;
        int order = 0;
        float z = 0;
        bool opaqueCorners = true;
    };

    Rect ScreenArea(std::span<const Vertex> quad) const;

    View view_;
    float sway_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Item> items_;
};

}  // namespace thornveil
