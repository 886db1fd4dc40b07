/*
 * Checks that packing a mostly clear picture keeps its pixels and that a layout survives being
 * written and read back. A noisy picture goes through Pack, and every stored pixel, border
 * included, is compared with its source. The layout's text is then parsed against the stored
 * picture's size. The other tests cover pictures that Pack declines and layout texts that Parse
 * refuses.
 */
#include <gmock/gmock.h>

#include "engine/core/fault.hpp"
#include "engine/render/packing.hpp"

namespace thornveil {
namespace {

/// Noise in three blobs, two of them in corners, in a picture too large for mip levels.
Picture Blobs() {
    Picture picture = Picture::Blank(600, 520);
    std::uint32_t noise = 12345;
    // Together the blobs cover 1200 + 4800 + 2000 = 8000 of 312000 pixels, so nearly all of the
    // picture is clear.
    for (const Rect& blob : {Rect{{0, 0}, {40, 30}}, Rect{{300, 200}, {380, 260}}, Rect{{560, 470}, {600, 520}}}) {
        for (int y = static_cast<int>(blob.min.y); y < static_cast<int>(blob.max.y); ++y) {
            for (int x = static_cast<int>(blob.min.x); x < static_cast<int>(blob.max.x); ++x) {
                for (int channel = 0; channel < Picture::kChannels; ++channel) {
                    noise = (noise * 1664525u) + 1013904223u;
                    // The set low bit keeps every channel of a blob pixel above zero, so none can
                    // pass for a clear one.
                    picture.bytes[picture.Offset(x, y) + channel] = static_cast<std::uint8_t>((noise >> 24) | 1);
                }
            }
        }
    }
    return picture;
}

TEST(Packing, EachAreaKeepsThePixelsRoundItThatFilteringReadsAndNoneOverlap) {
    const Picture picture = Blobs();
    const std::optional<PackedPicture> packed = Pack(picture);
    ASSERT_TRUE(packed);
    const Picture& stored = packed->picture;
    const PackedLayout& layout = packed->layout;
    EXPECT_LT(stored.width * stored.height, picture.width * picture.height / 5);
    EXPECT_EQ(layout.size, Vec2(600, 520));

    std::vector<Rect> blocks;
    for (std::size_t i = 0; i < layout.areas.size(); ++i) {
        const Rect& area = layout.areas[i];
        // A block is an area with its border of one pixel, so the overlap check below covers
        // borders too.
        blocks.push_back(Rect{layout.storedAt[i], layout.storedAt[i] + area.Size()}.Grown(1));
        // Both ends go one pixel past the area: one from 0 to 40 is checked from -1 to 40.
        for (int y = static_cast<int>(area.min.y) - 1; y <= static_cast<int>(area.max.y); ++y) {
            for (int x = static_cast<int>(area.min.x) - 1; x <= static_cast<int>(area.max.x); ++x) {
                // Past the picture's edge, filtering repeats the edge.
                const int fromX = std::clamp(x, 0, picture.width - 1), fromY = std::clamp(y, 0, picture.height - 1);
                // Moves a source pixel by the area's shift: with an area at x = 300 stored at x =
                // 1, the border pixel 299 lands on 0.
                const glm::ivec2 to = glm::ivec2(layout.storedAt[i] - area.min) + glm::ivec2(x, y);
                ASSERT_TRUE(std::equal(&picture.bytes[picture.Offset(fromX, fromY)],
                                       &picture.bytes[picture.Offset(fromX, fromY) + Picture::kChannels],
                                       &stored.bytes[stored.Offset(to.x, to.y)]))
                    << "area " << i << " at " << x << " " << y;
            }
        }
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        for (std::size_t j = i + 1; j < blocks.size(); ++j) EXPECT_FALSE(blocks[i].Overlaps(blocks[j])) << i << j;
    }

    const PackedLayout read = PackedLayout::Parse(layout.Text(), "layout", Vec2(stored.width, stored.height));
    EXPECT_EQ(read.size, layout.size);
    EXPECT_EQ(read.areas, layout.areas);
    EXPECT_EQ(read.storedAt, layout.storedAt);
}

TEST(Packing, LeavesAPictureWithMipLevelsOrLittleClearAsItIs) {
    Picture small = Picture::Blank(256, 256);
    // One byte set leaves the picture almost wholly clear, so it is the size that makes Pack
    // decline it.
    small.bytes[3] = 255;
    Picture full = Blobs();
    // Sets the fourth channel of every pixel, so no clear pixel is left to save.
    for (std::size_t i = 3; i < full.bytes.size(); i += Picture::kChannels) full.bytes[i] = 255;
    EXPECT_FALSE(Pack(small));
    EXPECT_FALSE(Pack(full));
}

TEST(Packing, ALayoutThatDoesNotFitItsPicturesIsRefused) {
    const std::vector<std::string> layouts{
        R"({"size": [100, 100], "areas": []})",
        R"({"size": [100, 100], "areas": [{"area": [90, 0, 110, 10], "at": [1, 1]}]})",
        R"({"size": [100, 100], "areas": [{"area": [10, 10, 10, 20], "at": [1, 1]}]})",
        R"({"size": [100, 100], "areas": [{"area": [0, 0, 20, 20], "at": [0, 1]}]})",
        R"({"size": [100, 100], "areas": [{"area": [0, 0, 20, 20], "at": [40, 1]}]})",
        R"({"size": [100, 100], "areas": [{"area": [0, 0, 20], "at": [1, 1]}]})",
        R"({"size": [100, 100]})",
        R"({"size": [1e30, 100], "areas": [{"area": [0, 0, 20, 20], "at": [1, 1]}]})",
        R"({"size": [99.5, 100], "areas": [{"area": [0, 0, 20, 20], "at": [1, 1]}]})",
    };
    // The valid twin of the bad layouts shows that the format itself is accepted. It is also the
    // tightest fit: border 1 + area 20 + border 1 = 22.
    ASSERT_NO_THROW(PackedLayout::Parse(R"({"size": [100, 100], "areas": [{"area": [0, 0, 20, 20], "at": [1, 1]}]})",
                                        "fits", Vec2(22, 22)));
    for (const std::string& text : layouts) {
        // The picture is 22 high, so the areas of height 20 at y = 1 fit, and the one at x = 40
        // fails by width alone: 40 + 20 + 1 = 61 > 50.
        EXPECT_THROW(PackedLayout::Parse(text, "layout", Vec2(50, 22)), AssetError) << text;
    }
}

}  // namespace
}  // namespace thornveil
