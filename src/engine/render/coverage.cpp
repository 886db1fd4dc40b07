/*
 * Finds the parts of a picture worth drawing. The picture is cut into square cells, each marked
 * when a pixel in or just around it has any alpha; marked cells become runs within a row, and
 * equal rows merge into taller rectangles, which are scaled back to pixels.
 */
#include "engine/render/coverage.hpp"

namespace thornveil {
namespace {

constexpr int kCellPixels = 32;
/// Filtering reads this far past a visible pixel.
constexpr int kBleedPixels = 2;
constexpr int kSmallestTrimmedArea = 128 * 128;

bool CellShows(const Picture& picture, int left, int top) {
    const int right = std::min(left + kCellPixels + kBleedPixels, picture.width);
    const int bottom = std::min(top + kCellPixels + kBleedPixels, picture.height);
    // The margin reaches into the neighbouring cells, so a visible pixel on a cell's edge marks
    // the next cell too and its filtered rim is not cut off.
    for (int y = std::max(top - kBleedPixels, 0); y < bottom; ++y) {
        for (int x = std::max(left - kBleedPixels, 0); x < right; ++x) {
            if (picture.bytes[picture.Offset(x, y) + 3] != 0) return true;
        }
    }
    return false;
}

/// The stretches of set cells in one row.
std::vector<Rect> RowRuns(std::span<const std::uint8_t> row, float top) {
    std::vector<Rect> runs;
    for (std::size_t column = 0; column < row.size(); ++column) {
        if (row[column] == 0) continue;
        const Vec2 corner(static_cast<float>(column), top);
        if (!runs.empty() && runs.back().max.x == corner.x) {
            runs.back().max = corner + Vec2(1);
        } else {
            runs.push_back({corner, corner + Vec2(1)});
        }
    }
    return runs;
}

bool SameColumns(const Rect& a, const Rect& b) {
    return a.min.x == b.min.x && a.max.x == b.max.x;
}

}  // namespace

std::vector<Rect> JoinCells(std::span<const std::uint8_t> cells, int columns) {
    const auto width = static_cast<std::size_t>(columns);
    std::vector<Rect> areas, band;
    for (std::size_t first = 0, top = 0; first + width <= cells.size(); first += width, ++top) {
        std::vector<Rect> row = RowRuns(cells.subspan(first, width), static_cast<float>(top));
        // `band` holds the runs still growing downwards. Rows 0110, 0110, 0100 give (1, 0) to (3,
        // 2), then (1, 2) to (2, 3). Two empty rows also count as equal, but the loop then has no
        // runs and never reaches `row.front()`.
        if (std::ranges::equal(row, band, SameColumns)) {
            for (Rect& run : band) run.max.y = row.front().max.y;
        } else {
            areas.insert(areas.end(), band.begin(), band.end());
            band = std::move(row);
        }
    }
    areas.insert(areas.end(), band.begin(), band.end());
    return areas;
}

std::vector<Rect> FindVisibleAreas(const Picture& picture) {
    const Vec2 whole(picture.width, picture.height);
    if (picture.width * picture.height < kSmallestTrimmedArea) return {{Vec2(0), whole}};

    // Rounded up, so a width of 300 gives 10 columns. The last one would end at 320 and is cut
    // back to 300 below. A large picture with no alpha anywhere yields no areas.
    const int columns = (picture.width + kCellPixels - 1) / kCellPixels;
    std::vector<std::uint8_t> cells;
    for (int top = 0; top < picture.height; top += kCellPixels) {
        for (int left = 0; left < picture.width; left += kCellPixels) cells.push_back(CellShows(picture, left, top));
    }
    std::vector<Rect> areas = JoinCells(cells, columns);
    for (Rect& area : areas) area = {area.min * float(kCellPixels), glm::min(area.max * float(kCellPixels), whole)};
    return areas;
}

}  // namespace thornveil
