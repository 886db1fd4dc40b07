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
    for (int y = std::max(top - kBleedPixels, 0); y < bottom; ++y) {
        for (int x = std::max(left - kBleedPixels, 0); x < right; ++x) {
            if (picture.bytes[picture.Offset(x, y) + 3] != 0) return true;
        }
    }
    return false;
}

/// The stretches of visible cells in the row that starts at `top`.
std::vector<Rect> RowRuns(const Picture& picture, int top) {
    std::vector<Rect> runs;
    for (int left = 0; left < picture.width; left += kCellPixels) {
        if (!CellShows(picture, left, top)) continue;
        const Vec2 corner(left, top);
        const Vec2 far = glm::min(corner + Vec2(kCellPixels), Vec2(picture.width, picture.height));
        if (!runs.empty() && runs.back().max.x == corner.x) {
            runs.back().max = far;
        } else {
            runs.push_back({corner, far});
        }
    }
    return runs;
}

bool SameColumns(const Rect& a, const Rect& b) {
    return a.min.x == b.min.x && a.max.x == b.max.x;
}

}  // namespace

std::vector<Rect> FindVisibleAreas(const Picture& picture) {
    if (picture.width * picture.height < kSmallestTrimmedArea) return {{Vec2(0), Vec2(picture.width, picture.height)}};

    // Only whole rows are joined, so that a shader may bend a picture sideways without opening cracks.
    std::vector<Rect> areas, band;
    for (int top = 0; top < picture.height; top += kCellPixels) {
        std::vector<Rect> row = RowRuns(picture, top);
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

}  // namespace thornveil
