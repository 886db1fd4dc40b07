#include "engine/render/texture.hpp"

#include <stb_image.h>

#include "engine/render/coverage.hpp"
#include "engine/scene/resources.hpp"

namespace thornveil {

Texture::Texture(int width, int height, TextureFormat format, std::string file)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      format_(format),
      file_(std::move(file)),
      coverage_(format == TextureFormat::Coverage ? static_cast<std::size_t>(width_) * height_ : 0),
      visibleAreas_{{Vec2(0), Size()}} {}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    const std::string file = Resources::FilePath(path + ".png");
    int width = 0, height = 0;
    if (!stbi_info(file.c_str(), &width, &height, nullptr)) throw AssetError(file + ": missing, or not a PNG picture");

    return std::make_shared<Texture>(width, height, TextureFormat::Color, file);
}

std::shared_ptr<Texture> Texture::Blank(int width, int height, TextureFormat format) {
    return std::make_shared<Texture>(width, height, format);
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> coverage) {
    if (width <= 0 || height <= 0) return;
    const bool fits = x >= 0 && y >= 0 && x + width <= width_ && y + height <= height_;
    if (coverage_.empty() || !fits || std::ssize(coverage) < static_cast<std::ptrdiff_t>(width) * height) {
        throw Fault("the block does not fit a coverage texture");
    }

    for (std::ptrdiff_t row = 0; row < height; ++row) {
        std::copy_n(coverage.begin() + row * width, width, coverage_.begin() + (y + row) * width_ + x);
    }
    changedRows_ = {changedRows_.end == 0 ? y : std::min(changedRows_.first, y),
                    std::max(changedRows_.end, y + height)};
}

Picture Texture::Decode() const {
    Picture picture = Picture::ReadPng(file_);
    picture.Premultiply();
    visibleAreas_ = FindVisibleAreas(picture);
    opaque_ = picture.IsOpaque();
    return picture;
}

Texture::Rows Texture::TakeChangedRows() const {
    return std::exchange(changedRows_, {});
}

}  // namespace thornveil
