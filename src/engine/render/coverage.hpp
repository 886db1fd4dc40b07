#pragma once

#include <vector>

#include "engine/render/picture.hpp"
#include "engine/render/rect.hpp"

namespace thornveil {

/// A few rectangles, in pixels, that do not overlap and together hold everything visible in a picture. Drawing only
/// these saves the clear parts, which cost as much to blend as the rest.
std::vector<Rect> FindVisibleAreas(const Picture& picture);

}  // namespace thornveil
