#include "engine/ui/text/glyph_atlas.hpp"

#include "engine/scene/engine.hpp"
#include "engine/ui/text/typeface.hpp"

namespace thornveil {

namespace {

constexpr int kSide = 1024;
/// It starts this high and doubles as it fills: a duel's few words need an eighth of it. Halving a coordinate over a
/// power of two keeps every glyph's colours to the bit.
constexpr int kFirstHeight = 128;
constexpr int kMargin = 1;  // clear pixels around a glyph, for the filter to fade into

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t character, int pixelsPerEm) {
    const std::uint32_t key = character << 8 | static_cast<std::uint32_t>(pixelsPerEm);
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
    Glyph glyph = Pack(character, pixelsPerEm);
    return glyphs_[key] = std::move(glyph);
}

GlyphAtlas::Glyph GlyphAtlas::Pack(char32_t character, int pixelsPerEm) {
    const GlyphPicture picture = RunState<Typeface>().Draw(character, pixelsPerEm);
    if (picture.coverage.empty()) return {};
    const int width = picture.width + 2 * kMargin;
    const int height = picture.height + 2 * kMargin;

    if (penX_ + width > kSide) {
        rowTop_ += std::exchange(rowHeight_, 0);
        penX_ = 0;
    }
    if (!texture_ || rowTop_ + height > kSide) {
        texture_ = Texture::Blank(kSide, kFirstHeight, TextureFormat::Coverage);
        glyphs_.clear();
        penX_ = rowTop_ = rowHeight_ = 0;
    }
    while (rowTop_ + height > texture_->Height()) Grow();
    texture_->Write(penX_ + kMargin, rowTop_ + kMargin, picture.width, picture.height, picture.coverage);

    const Vec2 size(width, height);
    const Vec2 corner(std::exchange(penX_, penX_ + width), rowTop_);
    rowHeight_ = std::max(rowHeight_, height);
    const Vec2 bottomLeft(picture.left - kMargin, picture.top + kMargin - height);
    const auto em = static_cast<float>(pixelsPerEm);
    return {texture_,
            {bottomLeft / em, (bottomLeft + size) / em},
            {corner / texture_->Size(), (corner + size) / texture_->Size()}};
}

void GlyphAtlas::Grow() {
    const std::shared_ptr<Texture> shorter =
        std::exchange(texture_, Texture::Blank(kSide, 2 * texture_->Height(), TextureFormat::Coverage));
    texture_->Write(0, 0, kSide, shorter->Height(), shorter->CoverageBytes());
    for (auto& [key, glyph] : glyphs_) {
        if (glyph.texture != shorter) continue;
        glyph.texture = texture_;
        glyph.uv.min.y /= 2;
        glyph.uv.max.y /= 2;
    }
}

}  // namespace thornveil
