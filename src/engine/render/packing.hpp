#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/picture.hpp"
#include "engine/render/rect.hpp"

namespace thornveil {

/// Where the visible areas of a picture sit in a smaller one that leaves out the clear parts between them.
struct PackedLayout {
    Vec2 size{0};             ///< The whole picture's, in pixels.
    std::vector<Rect> areas;  ///< In the whole picture, in pixels from its top left, as `FindVisibleAreas` finds them.
    std::vector<Vec2> storedAt;  ///< Where each area's top left corner is in the packed picture.

    /// Throws an `AssetError` naming `source` unless every area lies in the whole picture and, with the pixel round
    /// it, in a packed picture of `packedSize`.
    static PackedLayout Parse(std::string_view text, const std::string& source, Vec2 packedSize);
    std::string Text() const;
};

struct PackedPicture {
    Picture picture;
    PackedLayout layout;
};

/// The visible areas side by side, each with the pixel round it that filtering reads (that of the edge where the
/// picture ends), so that each draws as it did. Nothing when the picture has mip levels, which would blend areas that
/// now touch, or when packing would not save a tenth of its pixels.
std::optional<PackedPicture> Pack(const Picture& picture);

}  // namespace thornveil
