#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/picture.hpp"
#include "engine/render/rect.hpp"

namespace thornveil {

/// A few rectangles, in pixels, that do not overlap and together hold everything visible in a picture. Drawing only
/// these saves the clear parts, which cost as much to blend as the rest.
std::vector<Rect> FindVisibleAreas(const Picture& picture);

/// The same for a grid of cells, `columns` wide, row after row, of which those that are not 0 are to be covered: a few
/// rectangles, in cells, that do not overlap. Only whole rows are joined, so that a shader may bend the rectangles
/// sideways without opening cracks.
std::vector<Rect> JoinCells(std::span<const std::uint8_t> cells, int columns);

}  // namespace thornveil
