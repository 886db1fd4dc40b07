#include "engine/render/figure_tiles.hpp"

#include <optional>

#include "engine/render/coverage.hpp"

namespace thornveil {
namespace {

constexpr float kReferenceHeight = 720;
constexpr float kTexelsPerCell = 2;
/// Room round a figure for its outline, and for the finishing shader to look past it.
constexpr float kMarginUnits = 0.05f;
constexpr float kMarginCells = 2;
constexpr float kGapTexels = 2;
constexpr float kShrinkStep = 0.85f;
constexpr float kLeastDetail = 0.05f;
/// A tile is trimmed to squares of this side, round the figure's triangles.
constexpr float kTrimPixels = 16;
/// How far past its triangles a finishing shader may draw: a texel's bilinear reach.
constexpr float kBleedPixels = 2;

/// The tile at full detail, at the atlas's origin. Its edges lie on the screen's grid, so that cells never shimmer.
FigureTile Measure(const Figure& figure, const View& view) {
    const float pixelSize = figure.Finish()->GetFloat("_PixelSize");
    const Vec2 cell = pixelSize > 0 ? view.size / PixelGrid(view.size, pixelSize) : Vec2(1);
    const float margin = kMarginUnits * std::abs(view.PixelsPerUnit(view.ToScreen(figure.position).z));
    const Rect area = figure.bounds.Grown(margin).Intersection(view.Area());

    const Rect cells = Rect{glm::floor(area.min / cell), glm::ceil(area.max / cell)}.Grown(kMarginCells);
    const Material::Property* detail = figure.Finish()->Find("_Detail");
    const Vec2 texels = cells.Size() * kTexelsPerCell * (detail ? detail->value.x : 1);
    return {{cells.min * cell, cells.max * cell}, {Vec2(0), texels}, cell};
}

/// Lays the tiles out in rows.
std::optional<std::vector<FigureTile>> Shelve(std::vector<FigureTile> tiles, float detail, Vec2 atlasSize) {
    Vec2 corner(0);
    float nextRow = 0;
    for (FigureTile& tile : tiles) {
        const Vec2 size = glm::ceil(tile.texels.Size() * detail / kTexelsPerCell) * kTexelsPerCell;
        if (corner.x + size.x > atlasSize.x) corner = {0, nextRow};
        tile.texels = {corner, corner + size};
        if (tile.texels.max.x > atlasSize.x || tile.texels.max.y > atlasSize.y) return std::nullopt;
        corner.x += size.x + kGapTexels;
        nextRow = std::max(nextRow, tile.texels.max.y + kGapTexels);
    }
    return tiles;
}

}  // namespace

Vec2 PixelGrid(Vec2 screenSize, float pixelSize) {
    return glm::ceil(screenSize / std::max(std::round(pixelSize * screenSize.y / kReferenceHeight), 1.0f));
}

std::vector<FigureTile> PackFigures(std::span<const Figure> figures, const View& view,
                                    std::span<const Vec2> atlasSizes) {
    std::vector<FigureTile> tiles;
    for (const Figure& figure : figures) tiles.push_back(Measure(figure, view));
    if (atlasSizes.empty()) return {};

    for (const Vec2 size : atlasSizes.first(atlasSizes.size() - 1)) {
        if (auto shelved = Shelve(tiles, 1, size)) return std::move(*shelved);
    }
    float detail = 1;
    while (detail >= kLeastDetail) {
        if (auto shelved = Shelve(tiles, detail, atlasSizes.back())) return std::move(*shelved);
        detail *= kShrinkStep;
    }
    return {};
}

}  // namespace thornveil

namespace thornveil {

TileCover::TileCover(const FigureTile& tile)
    : screen_(tile.screen),
      // The outline of the pixel look lies a cell outside the figure.
      reach_(tile.cell * kMarginCells + kBleedPixels),
      grid_(glm::max(glm::ivec2(glm::ceil(tile.screen.Size() / kTrimPixels)), 0)),
      cells_(static_cast<std::size_t>(grid_.x) * static_cast<std::size_t>(grid_.y)) {}

void TileCover::Add(const FigureGeometry& shape) {
    const std::vector<FigureGeometry::Vertex>& corners = shape.Vertices();
    const std::vector<std::uint32_t>& indices = shape.Indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Rect box = Rect::Nothing();
        for (std::size_t k = i; k < i + 3; ++k) box.Include(Vec2(corners[indices[k]].position));
        box = {box.min - reach_, box.max + reach_};
        if (!box.Overlaps(screen_)) continue;
        const glm::ivec2 low = glm::max(glm::ivec2(glm::floor((box.min - screen_.min) / kTrimPixels)), 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::floor((box.max - screen_.min) / kTrimPixels)), grid_ - 1);
        for (int y = low.y; y <= high.y; ++y) {
            const auto row = static_cast<std::size_t>(y) * static_cast<std::size_t>(grid_.x);
            for (int x = low.x; x <= high.x; ++x) cells_[row + static_cast<std::size_t>(x)] = 1;
        }
    }
}

std::vector<Rect> TileCover::Parts() const {
    if (grid_.x <= 0 || grid_.y <= 0) return {};
    std::vector<Rect> parts = JoinCells(cells_, grid_.x);
    for (Rect& part : parts) {
        part = Rect{screen_.min + part.min * kTrimPixels, screen_.min + part.max * kTrimPixels}.Intersection(screen_);
    }
    return parts;
}

}  // namespace thornveil
