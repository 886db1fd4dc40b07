/*
 * Wraps FreeType around two font files and answers, for one character, how far the pen moves and
 * what its pixels look like. Both answers choose the font by the same rule, so a character is
 * measured and drawn from the same face. Advances are remembered; pictures are drawn anew on each
 * call.
 */
#include "engine/ui/text/typeface.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include "engine/scene/resources.hpp"

namespace thornveil {

struct Typeface::Faces {
    using Library = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;
    using Face = std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)>;

    static Library Start() {
        FT_Library started = nullptr;
        if (FT_Init_FreeType(&started) != 0) throw Fault("FreeType does not start");
        return {started, &FT_Done_FreeType};
    }

    Face Open(const std::string& file) const {
        FT_Face face = nullptr;
        if (FT_New_Face(library.get(), Resources::FilePath(file).c_str(), 0, &face) != 0) {
            throw AssetError(file + ": missing, or not a font");
        }
        return {face, &FT_Done_Face};
    }

    FT_Face For(char32_t character) const {
        // A character that neither font has stays with the main one, which then shows its glyph
        // for missing characters.
        const bool borrowed = !FT_Get_Char_Index(main.get(), character) && FT_Get_Char_Index(fallback.get(), character);
        return borrowed ? fallback.get() : main.get();
    }

    // The order of these members matters: opening a face needs the library started, and
    // destruction in reverse releases both faces before the library.
    Library library = Start();
    Face main = Open("fonts/main.ttf");
    Face fallback = Open("fonts/fallback.ttc");
};

Typeface::Typeface() : faces_(std::make_unique<Faces>()) {}

// Defined here because deleting `Faces` needs its complete type.
Typeface::~Typeface() = default;

float Typeface::Advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        FT_Face face = faces_->For(character);
        FT_Fixed units = 0;
        FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
        // Both are in the font's own design units, so 500 in a font of 1000 to the em gives 0.5.
        entry->second = static_cast<float>(units) / static_cast<float>(face->units_per_EM);
    }
    return entry->second;
}

GlyphPicture Typeface::Draw(char32_t character, int pixelsPerEm) {
    FT_Face face = faces_->For(character);
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    // Hinting would flatten the brush strokes, and its first use analyses the whole font.
    if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphPicture picture{.width = static_cast<int>(bitmap.width),
                         .height = static_cast<int>(bitmap.rows),
                         .left = face->glyph->bitmap_left,
                         .top = face->glyph->bitmap_top};
    for (std::ptrdiff_t row = 0; row < picture.height; ++row) {
        // A row in memory may be longer than the picture is wide, so rows are copied singly,
        // leaving out the padding.
        const std::uint8_t* start = bitmap.buffer + row * bitmap.pitch;
        picture.coverage.insert(picture.coverage.end(), start, start + picture.width);
    }
    return picture;
}

}  // namespace thornveil
