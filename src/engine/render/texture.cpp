/*
 * Describes a picture by its size and visible areas, and maps its pixels to texture coordinates.
 * `Load` reads only sizes and the layout; the pixels wait for `Decode`. For a packed picture the
 * layout gives the visible areas, otherwise `Decode` finds them. Coverage textures instead keep
 * their bytes here: `Write` changes them and widens a range of rows that `TakeChangedRows` hands
 * over and resets.
 */
#include "engine/render/texture.hpp"

#include <stb_image.h>

#include "engine/render/coverage.hpp"
#include "engine/render/packing.hpp"
#include "engine/scene/resources.hpp"

namespace thornveil {

// Both limits are included: 64 by 64 passes, 16 by 64 is too small and 1024 by 64 too large.
bool WantsMipLevels(int width, int height) {
    constexpr int kSmallestSide = 32, kLargestSide = 512;
    return std::min(width, height) >= kSmallestSide && std::max(width, height) <= kLargestSide;
}

// Sides below 1 become 1, so that dividing by the size is defined. The later members are built
// from `width_` and `height_`, which must stay declared before them.
Texture::Texture(int width, int height, TextureFormat format, std::string file)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      format_(format),
      file_(std::move(file)),
      coverage_(format == TextureFormat::Coverage ? static_cast<std::size_t>(width_) * height_ : 0),
      visibleAreas_{{Vec2(0), Size()}},
      storedSize_(Size()) {}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    const std::string file = Resources::FilePath(path + ".png");
    int width = 0, height = 0;
    if (!stbi_info(file.c_str(), &width, &height, nullptr)) throw AssetError(file + ": missing, or not a PNG picture");

    const std::string layoutFile = path + ".layout";
    const std::optional<std::string> text = Resources::TryReadFile(layoutFile);
    if (!text) return std::make_shared<Texture>(width, height, TextureFormat::Color, file);

    PackedLayout layout = PackedLayout::Parse(*text, Resources::FilePath(layoutFile), Vec2(width, height));
    // The texture takes the size of the unpacked picture, so callers go on counting in its pixels;
    // the size of the file itself goes into `storedSize_`.
    auto texture = std::make_shared<Texture>(static_cast<int>(layout.size.x), static_cast<int>(layout.size.y),
                                             TextureFormat::Color, file);
    texture->visibleAreas_ = std::move(layout.areas);
    texture->storedAt_ = std::move(layout.storedAt);
    texture->storedSize_ = Vec2(width, height);
    return texture;
}

std::shared_ptr<Texture> Texture::Blank(int width, int height, TextureFormat format) {
    return std::make_shared<Texture>(width, height, format);
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> coverage) {
    if (width <= 0 || height <= 0) return;
    const bool fits = x >= 0 && y >= 0 && x + width <= width_ && y + height <= height_;
    // A colour texture has no coverage bytes, so it is turned down here too.
    if (coverage_.empty() || !fits || std::ssize(coverage) < static_cast<std::ptrdiff_t>(width) * height) {
        throw Fault("the block does not fit a coverage texture");
    }

    for (std::ptrdiff_t row = 0; row < height; ++row) {
        std::copy_n(coverage.begin() + row * width, width, coverage_.begin() + (y + row) * width_ + x);
    }
    // An `end` of 0 means that no rows are waiting. Writing rows 8 to 9 and then 2 to 4 gives 2 up
    // to 10, the rows between included.
    changedRows_ = {changedRows_.end == 0 ? y : std::min(changedRows_.first, y),
                    std::max(changedRows_.end, y + height)};
}

Rect Texture::UvOf(const Rect& pixels) const {
    if (!IsPacked()) return UvIn(0, pixels);
    for (std::size_t i = 0; i < visibleAreas_.size(); ++i) {
        // The intersection equals `pixels` only when the area holds all of it.
        if (visibleAreas_[i].Intersection(pixels) == pixels) return UvIn(i, pixels);
    }
    throw Fault(file_ + ": a part that is not in one of its packed areas");
}

Rect Texture::UvIn(std::size_t area, const Rect& part) const {
    if (!IsPacked()) return {part.min / Size(), part.max / Size()};
    // An area at (100, 40) stored at (0, 0) has the shift (-100, -40): pixel (110, 50) lies at
    // (10, 10) in the file, which in a file of 200 by 100 is (0.05, 0.1).
    const Vec2 shift = storedAt_[area] - visibleAreas_[area].min;
    return {(part.min + shift) / storedSize_, (part.max + shift) / storedSize_};
}

Picture Texture::Decode() const {
    Picture picture = Picture::ReadPng(file_);
    picture.Premultiply();
    if (IsPacked()) {
        // The coordinates were worked out for the stored size, so a file of another size would
        // show the wrong pixels.
        if (Vec2(picture.width, picture.height) != storedSize_) throw AssetError(file_ + ": changed while in use");
        return picture;
    }
    // Only an unpacked picture gets here, so a packed one never counts as opaque.
    visibleAreas_ = FindVisibleAreas(picture);
    opaque_ = picture.IsOpaque();
    return picture;
}

Texture::Rows Texture::TakeChangedRows() const {
    return std::exchange(changedRows_, {});
}

}  // namespace thornveil
