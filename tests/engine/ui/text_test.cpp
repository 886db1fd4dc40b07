/*
 * Checks how text breaks into lines, how characters are drawn from the fonts, and how the glyph
 * atlas keeps its pictures. Layout is measured directly in ems first, then through a Text
 * component whose preferred size must agree with it.
 */
#include <gmock/gmock.h>

#include "engine/render/graphics.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text/glyph_atlas.hpp"
#include "engine/ui/text/typeface.hpp"
#include "support/engine_test.hpp"

namespace thornveil {
namespace {

struct Lettering : EngineTest {
    Lettering() { Screen::SetSize(960, 540); }
    Object& canvas = NewScreenCanvas("Canvas").Owner();
};

TEST_F(Lettering, TextWrapsByWordsInLatinAndByCharactersInChinese) {
    const auto lines = [](std::string_view text, float ems) { return TextLayout::Of(text, ems, true).lines; };
    // Five characters of one em go two to a line in 2.1 ems, which makes 2 + 2 + 1.
    EXPECT_EQ(lines("斩杀斩杀斩", 2.1f).size(), 3u);
    // The second line holds just the four letters of "veil", so the space at the break is not
    // carried over.
    EXPECT_EQ(lines("thorn veil", 3).at(1).letters.size(), 4u);
    const auto tagged = lines("a<color=#ff0000>b</color>c", 99).at(0).letters;
    ASSERT_EQ(tagged.size(), 3u);
    EXPECT_EQ(tagged[1].color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(tagged[2].color);

    Object& box = NewObject("Paragraph", canvas);
    box.Add<UiRect>().sizeDelta = {100, 10};
    Text& text = box.Add<Text>("斩杀斩杀");
    text.fontSize = 50;
    text.wraps = true;
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 200);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), 2 * 50 * text.lineSpacing);
}

TEST_F(Lettering, ACharacterThatTheFontLacksComesFromTheSecondOne) {
    auto& typeface = RunState<Typeface>();
    const GlyphPicture wave = typeface.Draw(U'﹏', 40);
    EXPECT_GT(wave.width, 3 * wave.height);
    // A private-use code point gives the picture of a missing character, and the wave must not
    // look like that.
    EXPECT_NE(wave.coverage, typeface.Draw(U'\U000F0000', 40).coverage);
}

TEST_F(Lettering, AGlyphKeepsItsPixelsWhenTheAtlasGrowsUnderIt) {
    GlyphAtlas atlas;
    const auto pixelsOf = [](const GlyphAtlas::Glyph& glyph) {
        const Texture& texture = *glyph.texture;
        const glm::ivec2 low(glyph.uv.min * texture.Size()), high(glyph.uv.max * texture.Size());
        std::vector<std::uint8_t> pixels;
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) pixels.push_back(texture.CoverageBytes()[(y * texture.Width()) + x]);
        }
        return std::pair(high - low, pixels);
    };
    // Held by reference across the growth, so the entry must stay valid and its uv must follow the
    // larger texture.
    const GlyphAtlas::Glyph& first = atlas.Find(U'斩', 40);
    const float firstHeight = first.texture->Size().y;
    const auto before = pixelsOf(first);

    for (char32_t character = U'a'; character <= U'z'; ++character) atlas.Find(character, 120);
    EXPECT_GT(first.texture->Size().y, firstHeight);
    EXPECT_EQ(pixelsOf(first), before);
    EXPECT_EQ(atlas.Find(U'a', 120).texture, first.texture);
}

}  // namespace
}  // namespace thornveil
