#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/figure_geometry.hpp"
#include "engine/render/figure_tiles.hpp"
#include "engine/render/gl/gl_device.hpp"
#include "engine/render/gl/gl_vertices.hpp"

namespace thornveil {

/// Draws a frame's figures into an atlas, and adds to its world the quads that show them.
class FigurePass {
public:
    explicit FigurePass(GlDevice& device);

    /// Gives each figure a tile, and adds the quads that show the tiles.
    void Plan(DrawList& list);
    /// Fills the tiles, once for each plan.
    void Draw(const DrawList& list);
    bool IsNeededBy(const Paint& paint) const { return atlas_ && paint.texture == atlas_; }

    /// Has the driver build what a material's meshes will need.
    void WarmUp(const Material& material);
    /// The atlas, made as small as it can be when there is none.
    const std::shared_ptr<const Texture>& Atlas();

private:
    /// Makes the atlas reach at least these texels from its corner. It grows while the screen keeps its size.
    void Reach(Vec2 texels);
    /// The size of the atlas while the room stays `room`, or nothing.
    Vec2 Kept(Vec2 room) const;
    void Begin(const Rect& usedTexels);
    void DrawFigure(const Figure& figure, const FigureTile& tile, const View& view);
    void Place(const Figure& figure, const FigureTile& tile, DrawList& list);

    GlDevice& device_;
    GlVertices<FigureGeometry::Vertex> vertices_;
    FigureGeometry geometry_;
    std::vector<FigureTile> tiles_;
    std::shared_ptr<const Texture> atlas_;
    Vec2 room_{0};  ///< The `Room` that the atlas was made for.
    Rect used_;     ///< The texels that this frame's tiles reach, with their bleed.
};

}  // namespace thornveil
