#pragma once

#include <span>
#include <vector>

#include "engine/render/figure.hpp"
#include "engine/render/figure_geometry.hpp"

namespace thornveil {

/// Where one figure is drawn in the atlas.
struct FigureTile {
    Rect screen;   ///< The pixels that it stands for.
    Rect texels;   ///< From the atlas's bottom left; whole, even numbers.
    Vec2 cell{1};  ///< The pixels to a cell of the pixel look, or 1.
};

/// How many cells of the pixel look fill a screen. `pixelSize` is a cell's side on a screen 720 high.
Vec2 PixelGrid(Vec2 screenSize, float pixelSize);

/// A tile for each figure, with 2 x 2 texels to a pixel, or to a cell when its material has a "_PixelSize". A
/// "_Detail" below 1 asks for fewer. The tiles lie within the first of `atlasSizes` that holds them all so, and a crowd
/// too large for the last of them gets fewer.
std::vector<FigureTile> PackFigures(std::span<const Figure> figures, const View& view,
                                    std::span<const Vec2> atlasSizes);

}  // namespace thornveil

namespace thornveil {

/// The parts of a tile that the finishing shader draws anything on, round the triangles of the figure. The rest of the
/// tile is clear.
class TileCover {
public:
    explicit TileCover(const FigureTile& tile);

    /// Marks the tile round the triangles of one of the figure's parts.
    void Add(const FigureGeometry& shape);
    /// Rectangles of screen pixels that do not overlap.
    std::vector<Rect> Parts() const;

private:
    Rect screen_;
    Vec2 reach_;
    glm::ivec2 grid_;
    std::vector<std::uint8_t> cells_;
};

}  // namespace thornveil
