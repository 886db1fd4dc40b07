#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/rect.hpp"
#include "engine/render/texture.hpp"

namespace thornveil {

/// The glyphs in use, packed in rows into one texture so that all text can share a draw call. It grows as they come,
/// and when it is full it starts a fresh one. One a run: `RunState<GlyphAtlas>()`.
class GlyphAtlas {
public:
    static constexpr int kLargestPixelsPerEm = 192;

    struct Glyph {
        std::shared_ptr<const Texture> texture;
        Rect area;  ///< In ems, from the pen on the baseline.
        Rect uv;
    };

    const Glyph& Find(char32_t character, int pixelsPerEm);

private:
    Glyph Pack(char32_t character, int pixelsPerEm);
    /// Twice as high, with the glyphs it holds.
    void Grow();

    std::shared_ptr<Texture> texture_;
    std::unordered_map<std::uint32_t, Glyph> glyphs_;
    int penX_ = 0;
    int rowTop_ = 0;
    int rowHeight_ = 0;
};

}  // namespace thornveil
