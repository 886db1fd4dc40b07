/*
 * Draws small scenes into an offscreen surface of 640 by 360 and judges the pixels, the draw calls
 * and the bytes held in textures. The Drawing fixture supplies a camera before a grey background,
 * builders for squares and gems, and a lookup that turns a world position into a pixel of a
 * captured picture. Tests change the scene, let time pass where that matters, and capture again.
 * RenderData at the end needs no surface and checks the quad layer, the camera's mapping, the
 * trimming of pictures and the errors for missing assets.
 */
#include <functional>

#include <gmock/gmock.h>

#include "engine/animation/rig.hpp"
#include "engine/app/offscreen_surface.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/coverage.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/packing.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/quad_layer.hpp"
#include "engine/render/shader.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/render/volume.hpp"
#include "engine/scene/resources.hpp"
#include "support/engine_test.hpp"

namespace thornveil {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};

// Compares red, green and blue as one distance and leaves alpha out. The tolerance of 0.02 is
// about five steps of an eight-bit channel, enough for rounding but not for a missed blend.
MATCHER_P(Is, color, "") {
    *result_listener << arg.r << " " << arg.g << " " << arg.b;
    return glm::length(Vec3(arg.r - color.r, arg.g - color.g, arg.b - color.b)) < 0.02f;
}

/// An octahedron of radius 1 whose near half is red and whose far half is green.
Mesh Gem() {
    Mesh mesh;
    for (const float z : {-1.0f, 1.0f}) {
        for (const Vec2 from : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)}) {
            // Multiplying by z turns the corners the other way round on the near half, so that the
            // triangles of both halves wind alike when seen from outside. Without it one half
            // would be facing inwards.
            const Vec2 to = Vec2(from.y, -from.x) * z;
            for (const Vec3 corner : {Vec3(0, 0, z), Vec3(from, 0), Vec3(to, 0)}) {
                // The index is taken before its vertex is added, so it names the one that follows.
                // No corner is shared between triangles, which lets the two halves keep a sharp
                // border of colour at z = 0.
                mesh.indices.push_back(mesh.vertices.size());
                mesh.vertices.push_back({corner, corner, z < 0 ? Vec4(1, 0, 0, 1) : Vec4(0, 1, 0, 1)});
            }
        }
    }
    return mesh;
}

/// A camera that sees about 8 units of height, in front of grey.
class Drawing : public EngineTest {
protected:
    Drawing() {
        // The camera looks along +z, so of two things the one with the smaller z is nearer to it.
        camera.Owner().SetPosition({0, 0, -47});
        camera.backgroundColor = kGrey;
    }

    Color At(const Picture& picture, Vec3 world) const {
        const glm::ivec2 pixel(camera.WorldToScreen(world));
        // Screen positions count y upwards from the bottom while the rows of a picture run from
        // the top, so row 0 is screen height - 1.
        return picture.At(pixel.x, picture.height - 1 - pixel.y);
    }
    // Captures a new picture on each call, so it shows the scene as it is now. Tests that look at
    // several places of one frame capture once and use the other overload.
    Color At(Vec3 world) { return At(surface.Capture(), world); }

    /// How many pixels differ from the background.
    int PaintedPixels() {
        const Picture picture = surface.Capture();
        int count = 0;
        for (int y = 0; y < picture.height; ++y) {
            // Only blue is compared. That is enough for red, blue, white and black things, but one
            // with a blue of 0.5 would go uncounted.
            for (int x = 0; x < picture.width; ++x) count += std::abs(picture.At(x, y).b - kGrey.b) > 0.02f;
        }
        return count;
    }

    /// A square of side 2.
    SpriteRenderer& AddSquare(Vec3 position, Color color) {
        auto& square = NewObject("square").Add<SpriteRenderer>(Sprite::Whole(solid));
        square.Owner().SetPosition(position);
        // The texture is a single pixel, and half a pixel to the unit makes it 2 units wide.
        square.sprite.pixelsPerUnit = 0.5f;
        square.color = color;
        return square;
    }

    /// A gem in ink.
    Object& AddGem(float x, float radius) {
        auto& gem = NewObject("gem").Add<MeshRenderer>(std::make_shared<Mesh>(Gem()));
        // Set on the gem's own material, so the ink of other figures keeps its width.
        gem.OwnMaterial().SetFloat("_InkWidth", 0.15f);
        gem.Owner().SetPosition({x, 0, 0});
        gem.Owner().SetLocalScale(Vec3(radius));
        return gem.Owner();
    }

    static std::shared_ptr<Texture> SolidTexture() {
        auto texture = Texture::Blank(1, 1, TextureFormat::Coverage);
        // One byte of full coverage; what a square looks like then comes from its colour and its
        // material alone.
        texture->Write(0, 0, 1, 1, std::array<std::uint8_t, 1>{255});
        return texture;
    }

    OffscreenSurface surface{640, 360};
    Camera& camera = NewObject("camera").Add<Camera>();
    std::shared_ptr<Texture> solid = SolidTexture();
};

TEST_F(Drawing, SortsByOrderThenDepthAndSharesDrawCallsOnlyWhereThatIsSafe) {
    AddSquare({0, 0, -1}, kRed);
    // This square lies between the red and the blue one in depth and overlaps both. Red and blue
    // share a material, but drawing them in one call would put green above red or below blue.
    AddSquare({1, 0, 1}, kGreen).SetMaterial("Material/Flat");
    auto& far = AddSquare({1.5f, 0, 2}, kBlue);
    auto& apart = AddSquare({-4, 0, -2}, kGreen);
    apart.SetMaterial("Material/Flat");
    apart.OwnMaterial();

    const Picture picture = surface.Capture();
    EXPECT_THAT(At(picture, {0.7f, 0, 0}), Is(kRed));
    EXPECT_THAT(At(picture, {1.5f, 0, 0}), Is(kGreen));
    EXPECT_THAT(At(picture, {2.2f, 0, 0}), Is(kBlue));
    EXPECT_EQ(surface.DrawCalls(), 3);

    far.sortingOrder = 1;
    // Half of the green square over the grey gives (0.25, 0.75, 0.25). The last check of the test
    // loads the shared material again to see that its colour was not touched by this.
    apart.OwnMaterial().SetColor("_Color", kWhite.WithAlpha(0.5f));
    EXPECT_THAT(At({0.7f, 0, 0}), Is(kBlue));
    EXPECT_THAT(At({-4, 0, -2}), Is(Color{0.25f, 0.75f, 0.25f}));
    EXPECT_EQ(Resources::Load<Material>("Material/Flat")->GetColor("_Color"), kWhite);
}

TEST_F(Drawing, AStillBackdropIsCopiedUntilTheCameraOrAnythingInItChanges) {
    auto& sky = NewObject("sky").Add<SpriteRenderer>(Sprite::FromFile("art/camp/sky"));
    // Makes the sky 12 units high whatever the size of its file, against the 8 or so that the
    // camera sees.
    sky.sprite.pixelsPerUnit = sky.sprite.PixelSize().y / 12;  // Over the whole screen.
    AddSquare({0, 0, -1}, kRed).sortingOrder = 1;

    // Each change is seen at once, and is the same when the frames after half a second copy it.
    const auto expectSteady = [this](const Picture& before) {
        // The first frame after a change is the reference for all that follow. It must differ from
        // the picture before the change, and the 31 after it must equal it byte for byte,
        // including those where the copy takes over. Fewer draw calls at the end show that the
        // copy is really in use.
        const Picture first = surface.Capture();
        const int drawn = surface.DrawCalls();
        EXPECT_NE(first.bytes, before.bytes);
        for (int frame = 0; frame < 31; ++frame) EXPECT_EQ(surface.Capture().bytes, first.bytes);
        EXPECT_LT(surface.DrawCalls(), drawn);
        return first;
    };
    Picture shown = expectSteady(Picture::Blank(640, 360));
    // A hundredth of a unit is less than half a pixel here, so even so small a move must not be
    // answered with the old copy.
    camera.Owner().SetPosition({0.01f, 0, -47});
    shown = expectSteady(shown);
    sky.color = kWhite.WithAlpha(0.9f);
    shown = expectSteady(shown);
    sky.OwnMaterial().SetColor("_Color", kGreen);
    shown = expectSteady(shown);
    Graphics::Current().qualityLevel = Graphics::kPixelQuality;
    expectSteady(shown);
}

TEST_F(Drawing, TheBackdropsCopyIsLetGoOnceTheCameraMovesAndMadeAgainOnlyWhenItStaysStill) {
    auto& sky = NewObject("sky").Add<SpriteRenderer>(Sprite::FromFile("art/camp/sky"));
    sky.sprite.pixelsPerUnit = sky.sprite.PixelSize().y / 12;
    // Long enough for the copy to be made, as 31 frames are just over half a second. The result is
    // the number of texture bytes held at the end.
    const auto drawStill = [this] {
        for (int frame = 0; frame < 31; ++frame) surface.Draw();
        return surface.TextureBytes();
    };
    const std::size_t screen = 640 * 360 * Picture::kChannels;
    const std::size_t copying = drawStill();

    for (int frame = 0; frame < 60; ++frame) {
        // Frame 0 sets the position the camera already has, so the first real move comes with
        // frame 1. From frame 2 on the memory must be smaller by exactly one screen.
        camera.Owner().SetPosition({0.001f * static_cast<float>(frame), 0, -47});
        RunFrames(1);
        surface.Draw();
        if (frame > 1) EXPECT_EQ(surface.TextureBytes() + screen, copying);  // Moved at the second.
    }
    for (int frame = 0; frame < 3; ++frame) surface.Draw();  // As long as a hit-stop.
    EXPECT_EQ(surface.TextureBytes() + screen, copying);
    // The same total as at the start shows that one copy is made again and that nothing else has
    // piled up meanwhile.
    EXPECT_EQ(drawStill(), copying);

    // A screen that shows no backdrop lets the copy go too, after a while, as it does the sky's own picture.
    const std::size_t skyPicture =
        static_cast<std::size_t>(sky.sprite.texture->Width() * sky.sprite.texture->Height()) * Picture::kChannels;
    sky.SetEnabled(false);
    // Time passes here without a single draw; the two draws after it are what finds the copy and
    // the picture unused.
    RunFrames(6 * 60);
    surface.Draw();
    surface.Draw();
    EXPECT_EQ(surface.TextureBytes() + screen + skyPicture, copying);
}

TEST_F(Drawing, AnOpaquePictureCoversWhatIsBehindItAndAnythingClearerStillBlends) {
    // Only the shaders that do no more than tint a picture say that they keep its opacity.
    for (const auto& [material, keeps] : {std::pair{"Material/Sprite", true},
                                          {"Material/Camp/Haze", true},
                                          {"Material/Camp/Fog", false},
                                          {"Material/Camp/Grass", false}}) {
        EXPECT_EQ(Resources::Load<Material>(material)->QuadShader().keepsOpacity, keeps) << material;
    }
    auto& sky = NewObject("sky").Add<SpriteRenderer>(Sprite::FromFile("art/camp/sky"));
    sky.sprite.pixelsPerUnit = sky.sprite.PixelSize().y / 12;
    sky.sortingOrder = 1;
    const Color alone = At({0, 0, 0});
    AddSquare({0, 0, -1}, kRed);
    // Compared exactly. The sky is opaque and sorted in front, so a square behind it must leave no
    // trace at all.
    EXPECT_EQ(At({0, 0, 0}), alone);

    const std::vector<std::function<void()>> clearer{
        [&] { sky.color = kWhite.WithAlpha(0.5f); },
        [&] { sky.OwnMaterial().SetColor("_Color", kWhite.WithAlpha(0.5f)); },
        [&] { sky.OwnMaterial().SetFloat("_Additive", 1); },
        [&] { sky.sprite = Sprite::FromFile("art/camp/spot"); },
    };
    // Each round first puts back the colour, the material and the sprite, since a leftover from
    // the round before could let the red through by itself. Red then has to rise by more than 0.1,
    // as the square behind shines through or is added to.
    for (const auto& change : clearer) {
        sky.color = kWhite;
        sky.SetMaterial("Material/Sprite");
        sky.sprite = Sprite::FromFile("art/camp/sky");
        sky.sprite.pixelsPerUnit = sky.sprite.PixelSize().y / 12;
        change();
        EXPECT_GT(At({0, 0, 0}).r, alone.r + 0.1f);
    }
}

TEST_F(Drawing, TheVignetteDarkensOnlyPastItsStartAndMostInTheCorners) {
    const Volume& volume = NewObject("volume").Add<Volume>();
    const Picture picture = surface.Capture();
    const Vec2 half = Vec2(picture.width, picture.height) * 0.5f;
    const float clear = picture.At(picture.width / 2, picture.height / 2).b;
    float darkest = 1;
    for (int y = 0; y < picture.height; y += 7) {
        for (int x = 0; x < picture.width; x += 7) {
            // The distance from the centre of the picture, with each axis scaled to its own half
            // size: 1 in the middle of an edge and about 1.41 in a corner. The added 0.5 takes the
            // centre of the pixel.
            const float reach = glm::length((Vec2(x, y) + 0.5f - half) / half);
            const float shade = picture.At(x, y).b;
            darkest = std::min(darkest, shade);
            // Up to the start the shade must equal the centre's exactly. Between 0.01 before the
            // start and 0.1 after it nothing is asked, because the darkening there may be too
            // faint to change a byte.
            if (reach < volume.vignetteStart - 0.01f) ASSERT_EQ(shade, clear) << x << " " << y;
            if (reach > volume.vignetteStart + 0.1f) ASSERT_LT(shade, clear) << x << " " << y;
        }
    }
    EXPECT_FLOAT_EQ(picture.At(0, 0).b, darkest);
    EXPECT_LT(darkest, kGrey.b * 0.6f);
}

TEST_F(Drawing, ACameraTextureHoldsTheWorldUprightAndTheOverlayIsClipped) {
    auto& square = AddSquare({0, 2, 0}, kRed);
    // The frame that follows draws the red square into this texture. Turning the square blue
    // afterwards makes the stored picture and the live one easy to tell apart.
    const auto snapshot = camera.targetTexture = Texture::Blank(213, 120);
    RunFrames(1);
    camera.targetTexture = nullptr;
    square.color = kBlue;

    const Subscription showing = Graphics::Current().collect.Subscribe([&](DrawList& list) {
        // Overlay coordinates count upwards, so y from 180 to 360 is the upper half. The quad
        // covers the whole screen and only this clip keeps it to the left. A texture stored upside
        // down would show grey at the first check.
        const Rect topLeft{{0, 180}, {320, 360}};
        list.AddOverlay({.texture = snapshot, .clip = topLeft}, UprightQuad({Vec2(0), Screen::Size()}, kWholeTexture));
    });
    EXPECT_THAT(At({-0.5f, 2, 0}), Is(kRed));
    EXPECT_THAT(At({0.5f, 2, 0}), Is(kBlue));
}

TEST_F(Drawing, AWindowOutsideTheShapesShowsTheScreenWholeBetweenBlackBars) {
    struct Case {
        glm::ivec2 window, screen, corner;
    };
    // The middle window is too tall: its screen keeps the width of 720 and gets a height of 540,
    // which leaves (1280 - 540) / 2 = 370 above and below. The last is too wide and loses 40 on
    // each side.
    for (const Case& fit : {Case{{640, 360}, {640, 360}, {0, 0}}, Case{{720, 1280}, {720, 540}, {0, 370}},
                            Case{{3440, 1440}, {3360, 1440}, {40, 0}}}) {
        Screen::FitWindow(fit.window.x, fit.window.y);
        EXPECT_EQ(Screen::Size(), Vec2(fit.screen));
        // The window is given in the coordinates of the screen, so its lower corner is negative
        // wherever there are bars: from -370 to 910 in height for the second case.
        EXPECT_EQ(Screen::WindowArea(), (Rect{-Vec2(fit.corner), Vec2(fit.window - fit.corner)}));
    }

    // By the same shape the screen is 60 by 45 with bars of 37.5 rows. Rows 10 and 109 are
    // therefore black, row 45 is inside the screen, and the square covers only a few pixels round
    // the middle.
    Screen::FitWindow(60, 120);
    AddSquare({0, 0, 0}, kRed);
    const Picture picture = surface.Capture();
    ASSERT_EQ(glm::ivec2(picture.width, picture.height), glm::ivec2(60, 120));
    EXPECT_THAT(picture.At(30, 10), Is(kBlack));
    EXPECT_THAT(picture.At(30, 109), Is(kBlack));
    EXPECT_THAT(picture.At(2, 45), Is(kGrey));
    EXPECT_THAT(picture.At(30, 60), Is(kRed));
}

TEST_F(Drawing, APictureIsDecodedForTheFirstFrameThatShowsItAndNotBefore) {
    // A texture gives its whole area as visible until its pixels are known. Comparing with this
    // one rectangle tells whether it has been decoded.
    const auto whole = [](const Sprite& sprite) { return std::vector<Rect>{{Vec2(0), sprite.texture->Size()}}; };
    const Sprite disc = Sprite::FromFile("art/ui/disc");
    const Sprite ring = Sprite::FromFile("art/ui/ring");
    NewObject("shown").Add<SpriteRenderer>(disc).sprite.pixelsPerUnit = 64;
    // At x = 30 it is far outside the view, which reaches about 7 units to each side.
    NewObject("aside").Add<SpriteRenderer>(ring).Owner().SetPosition({30, 0, 0});

    EXPECT_GT(PaintedPixels(), 0);
    EXPECT_NE(disc.texture->VisibleAreas(), whole(disc));
    EXPECT_EQ(ring.texture->VisibleAreas(), whole(ring));
}

TEST_F(Drawing, PicturesThatFirstShowTogetherAreAllInThatFrameOfAnySize) {
    // More pictures than there are threads to decode them, so that each hands over several.
    std::vector<Color> colors;
    for (int i = 0; i < 11; ++i) {
        // The sides run through 8, 16, 32 and 64 pixels. Dividing by the side further down makes
        // every picture 1 unit wide, so a step of 1.2 leaves a gap between neighbours.
        const int side = 8 << (i % 4);
        const Color color{static_cast<float>(i) / 10, 1 - (static_cast<float>(i) / 10), 0.5f, 1};
        Picture picture = Picture::Blank(side, side);
        for (std::size_t pixel = 0; pixel < picture.bytes.size(); pixel += Picture::kChannels) {
            const std::array<float, Picture::kChannels> channels{color.r, color.g, color.b, color.a};
            for (int c = 0; c < Picture::kChannels; ++c) {
                picture.bytes[pixel + c] = static_cast<std::uint8_t>(std::lround(channels[c] * 255));
            }
        }
        const std::string file = dataFolder.Path() + "/" + std::to_string(i) + ".png";
        picture.SavePng(file);
        auto& shown = NewObject("picture").Add<SpriteRenderer>(
            Sprite::Whole(std::make_shared<Texture>(side, side, TextureFormat::Color, file)));
        shown.sprite.pixelsPerUnit = static_cast<float>(side);
        shown.Owner().SetPosition({-6.0f + (1.2f * static_cast<float>(i)), 0, 0});
        colors.push_back(color);
    }

    // The very first capture has to hold all eleven; a picture that came a frame late would leave
    // grey in its place.
    const Picture picture = surface.Capture();
    for (int i = 0; i < 11; ++i) {
        EXPECT_THAT(At(picture, {-6.0f + (1.2f * static_cast<float>(i)), 0, 0}), Is(colors[i])) << i;
    }
}

TEST_F(Drawing, APackedPictureDrawsAsTheWholeOneFromItsFirstFrame) {
    // The baked tree keeps only its visible areas. Set back where they came from, they make the whole picture.
    const Sprite packed = Sprite::FromFile("art/camp/tree");
    ASSERT_TRUE(packed.texture->IsPacked());
    const Picture stored = Picture::ReadPng(Resources::FilePath("art/camp/tree.png"));
    const PackedLayout layout =
        PackedLayout::Parse(Resources::ReadFile("art/camp/tree.layout"), "tree", Vec2(stored.width, stored.height));
    Picture whole = Picture::Blank(static_cast<int>(layout.size.x), static_cast<int>(layout.size.y));
    for (std::size_t i = 0; i < layout.areas.size(); ++i) {
        const glm::ivec2 from(layout.storedAt[i]), to(layout.areas[i].min), size(layout.areas[i].Size());
        for (int y = 0; y < size.y; ++y) {
            // Copies one row of an area from where it is stored to where it belongs. What is not
            // covered by an area stays as blank as the picture was made.
            std::copy_n(&stored.bytes[stored.Offset(from.x, from.y + y)], size.x * Picture::kChannels,
                        &whole.bytes[whole.Offset(to.x, to.y + y)]);
        }
    }
    whole.SavePng(dataFolder.Path() + "/tree.png");
    const Sprite unpacked = Sprite::Whole(
        std::make_shared<Texture>(whole.width, whole.height, TextureFormat::Color, dataFolder.Path() + "/tree.png"));

    auto& shown = NewObject("tree").Add<SpriteRenderer>(packed);
    for (const float pixelsPerUnit : {40.0f, 130.0f}) {
        std::vector<Picture> pictures;
        for (const Sprite& sprite : {packed, unpacked}) {
            // One renderer shows both sprites in turn, so the place and the material are the same
            // and only the storage of the picture differs. The packed one comes first and is
            // judged on the first frame that shows it.
            shown.sprite = sprite;
            shown.sprite.pixelsPerUnit = pixelsPerUnit;
            pictures.push_back(surface.Capture());
        }
        // Texture coordinates of another size may round a blend the other way.
        std::size_t shown = 0, differing = 0;
        int most = 0;
        for (std::size_t i = 0; i < pictures[0].bytes.size(); ++i) {
            // The bytes are widened to int before the subtraction, so the difference can be
            // negative without wrapping round.
            const int off = std::abs(pictures[0].bytes[i] - pictures[1].bytes[i]);
            // Counts the bytes that belong to the tree: 128 is the grey background and 255 the
            // opaque alpha. This counter hides the renderer of the same name until the end of the
            // loop body.
            shown += pictures[1].bytes[i] != 128 && pictures[1].bytes[i] != 255;
            differing += off > 0;
            most = std::max(most, off);
        }
        // The tree has to fill more than a fiftieth of the picture, or the limits on the
        // differences below would hold for an almost empty screen.
        EXPECT_GT(shown, pictures[0].bytes.size() / 50) << pixelsPerUnit;
        EXPECT_LE(most, 1) << pixelsPerUnit;
        EXPECT_LT(differing, shown / 1000) << pixelsPerUnit;
    }
}

TEST_F(Drawing, APictureLongUnseenIsDecodedAgainWhenItComesBack) {
    auto& disc = NewObject("disc").Add<SpriteRenderer>(Sprite::FromFile("art/ui/disc"));
    disc.sprite.pixelsPerUnit = 64;
    const Color shown = At({0, 0, 0});
    ASSERT_THAT(shown, ::testing::Not(Is(kGrey)));

    disc.Owner().SetPosition({30, 0, 0});
    // Six seconds of frames that are drawn without the disc, the same time after which the sky's
    // picture was given up in the backdrop test above.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        RunFrames(1);
        surface.Draw();
    }
    disc.Owner().SetPosition({0, 0, 0});
    // Read from the first frame after the return, so the picture must be there at once and not a
    // frame later.
    EXPECT_THAT(At({0, 0, 0}), Is(shown));
}

TEST_F(Drawing, AMaskShowsTheSameColoursAsAFullPictureOfItAtAnySize) {
    // A soft white disc; the second copy has one corner a shade off white, which makes it a full picture.
    Picture disc = Picture::Blank(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Full inside a radius of 29, nothing beyond 30, and a slope of one pixel between
            // them.
            const float edge = std::clamp(30 - glm::length(Vec2(glm::ivec2(x, y)) - Vec2(31.5f)), 0.0f, 1.0f);
            const auto opacity =
                static_cast<std::uint8_t>(edge * 255 * (0.5f + (0.5f * static_cast<float>(x % 7) / 6)));
            const auto pixel = disc.bytes.begin() + static_cast<std::ptrdiff_t>(disc.Offset(x, y));
            std::fill_n(pixel, 3, 255);
            pixel[3] = opacity;
        }
    }
    // The corner pixel is made opaque in both files. The second then differs from the first by a
    // single step of red in that pixel.
    disc.bytes[3] = 255;
    disc.SavePng(dataFolder.Path() + "/mask.png");
    disc.bytes[0] = 254;
    disc.SavePng(dataFolder.Path() + "/full.png");

    auto& shown = NewObject("disc").Add<SpriteRenderer>(Sprite());
    for (const float pixelsPerUnit : {4.0f, 400.0f}) {
        std::vector<Picture> pictures;
        for (const char* name : {"mask", "full"}) {
            shown.sprite = Sprite::Whole(
                std::make_shared<Texture>(64, 64, TextureFormat::Color, dataFolder.Path() + "/" + name + ".png"));
            shown.sprite.pixelsPerUnit = pixelsPerUnit;
            pictures.push_back(surface.Capture());
        }
        // All but round the corner that differs, as far as a texel reaches.
        const glm::ivec2 corner(camera.WorldToScreen({-32 / pixelsPerUnit, 32 / pixelsPerUnit, 0}));
        // The width of one picture pixel on the screen: about 11 at 4 pixels to the unit, and
        // about a tenth at 400. Filtering spreads the odd corner by this much, so the area left
        // out grows with it.
        const float texel = (camera.WorldToScreen({1 / pixelsPerUnit, 0, 0}) - camera.WorldToScreen({0, 0, 0})).x;
        const int reach = 3 + static_cast<int>(2 * texel);
        for (int y = 0; y < 360; ++y) {
            for (int x = 0; x < 640; ++x) {
                // Screen positions count y upwards, hence 359 - y for the row. Every pixel outside
                // this square must be equal to the bit.
                if (std::abs(x - corner.x) < reach && std::abs(359 - y - corner.y) < reach) continue;
                ASSERT_EQ(pictures[0].At(x, y), pictures[1].At(x, y)) << x << " " << y << " at " << pixelsPerUnit;
            }
        }
        EXPECT_GT(pictures[0].At(320, 180).r, kGrey.r + 0.1f);
    }
}

TEST_F(Drawing, ReportsComingIntoViewAndLeavingIt) {
    auto& square = AddSquare({30, 0, 0}, kRed);
    std::vector<bool> reports;
    const Subscription watching = square.visibilityChanged.Subscribe([&](bool visible) { reports.push_back(visible); });
    // The square starts out of sight, comes partly into view at 7, stays in view at 0 and is gone
    // at -30. Only the two changes are reported, neither the hidden start nor the step from 7 to
    // 0.
    for (const float x : {30.0f, 7.0f, 0.0f, -30.0f}) {
        square.Owner().SetPosition({x, 0, 0});
        surface.Draw();
    }
    EXPECT_THAT(reports, ::testing::ElementsAre(true, false));
}

TEST_F(Drawing, AFigureShowsItsNearSideInInkWithSmoothEdgesEvenWhenMirrored) {
    Object& gem = NewObject("gem");
    gem.Add<MeshRenderer>(std::make_shared<Mesh>(Gem())).OwnMaterial().SetFloat("_InkWidth", 0.15f);
    gem.SetEuler({0, 0, 10});

    for (const float mirror : {1.0f, -1.0f}) {
        // A negative scale reverses the winding of all triangles. If that were not made up for,
        // the far green half would show in place of the near red one.
        gem.SetLocalScale({mirror, 1, 1});
        const Picture picture = surface.Capture();
        EXPECT_GT(At(picture, {0, 0, 0}).r, 0.5f);
        EXPECT_LT(At(picture, {0, 0, 0}).g, 0.1f);
        // The outline of the gem passes through (0.5, -0.5), so this point is about 0.06 outside
        // it and within the ink width of 0.15. The background would give a red of 0.5 here.
        EXPECT_LT(At(picture, gem.ToWorld({0.54f, -0.54f, 0})).r, 0.1f);

        int partlyCovered = 0;
        for (int y = 185; y < 215; ++y) {
            // Ink and the red half have almost no green and the background has 0.5, so values
            // between are edge pixels that are only partly covered. Hard edges would give hardly
            // any.
            for (int x = 260; x < 320; ++x) partlyCovered += picture.At(x, y).g > 0.1f && picture.At(x, y).g < 0.45f;
        }
        EXPECT_GT(partlyCovered, 15);
    }
}

TEST_F(Drawing, AnAfterimageIsOneFlatShapeWhereItsMeshesOverlap) {
    Object& root = NewObject("afterimage");
    for (const float x : {-0.5f, 0.5f}) {
        auto& half = NewObject("half", root).Add<MeshRenderer>(std::make_shared<Mesh>(Gem()));
        // The two gems reach from -1.5 to 0.5 and from -0.5 to 1.5, at different depths, so both
        // cover the middle.
        half.Owner().SetPosition({x, 0, x});
        half.SetMaterial("Material/Afterimage");
        half.OwnMaterial().SetColor("_Color", kBlue.WithAlpha(0.5f));
    }
    // Half blue over grey is (0.25, 0.25, 0.75). Where both gems lie over each other a second
    // blend would give 0.125 for red and green, which the matcher rejects.
    for (const float x : {-1.0f, 0.0f, 1.0f}) EXPECT_THAT(At({x, 0, 0}), Is(Color{0.25f, 0.25f, 0.75f}));
}

TEST_F(Drawing, AFigureLooksTheSameToTheBitAloneAndInACrowdThatNeedsMoreOfTheAtlas) {
    AddGem(-5, 1);
    // Takes the 120 by 120 pixels round the gem at x = -5, whose centre is near (95, 180). The
    // nearest of the crowd begins at about x = 212, so no other gem can reach into this window.
    const auto gemPixels = [this] {
        const Picture picture = surface.Capture();
        std::vector<Color> pixels;
        for (int y = 120; y < 240; ++y) {
            for (int x = 40; x < 160; ++x) pixels.push_back(picture.At(x, y));
        }
        return pixels;
    };
    const std::vector<Color> alone = gemPixels();

    std::vector<Object*> crowd;
    for (const float x : {-1.0f, 2.0f, 5.0f}) crowd.push_back(&AddGem(x, 1.4f));
    EXPECT_EQ(gemPixels(), alone);
    const Picture crowded = surface.Capture();
    // Equal pixels for the first gem would also come out if the crowd were missing, so the last of
    // the crowd is checked for its red front and its ink as well.
    for (const auto& [x, radius] : {std::pair{-5.0f, 1.0f}, std::pair{5.0f, 1.4f}}) {
        EXPECT_GT(At(crowded, {x, 0, 0}).r, 0.5f);
        EXPECT_LT(At(crowded, {x + radius * 0.54f, -radius * 0.54f, 0}).r, 0.1f);  // The ink round it.
    }
    for (Object* other : crowd) other->SetActive(false);
    // Asked once more after the crowd has gone, since the atlas has by then been used for more
    // figures than at the start.
    EXPECT_EQ(gemPixels(), alone);
}

TEST_F(Drawing, FiguresThatFitTheAtlasStackedAreNotGivenAWiderOne) {
    Object& tall = AddGem(-3, 2);
    surface.Draw();
    const std::size_t held = surface.TextureBytes();

    // Side by side the two would be wider than the atlas that the tall one needed.
    tall.SetActive(false);
    for (const float x : {-3.0f, 3.0f}) AddGem(x, 1.4f);
    for (int frame = 0; frame < 2; ++frame) surface.Draw();
    // The total of texture bytes stands in for the size of the atlas: a wider one would raise it.
    EXPECT_EQ(surface.TextureBytes(), held);
}

TEST_F(Drawing, ModelsUnderOneRootKeepTheirOwnTints) {
    Object& pool = NewObject("pool");
    for (const auto& [x, tint] : {std::pair{-1.0f, kBlue}, std::pair{1.0f, kBlack}}) {
        // The model's own root gets the renderer, while both models hang below the same pool. A
        // tint that was looked up or shared by their common parent would colour both figures
        // alike.
        Object& model = BuildModel(pool, Resources::Load<Model>("fighters/boss/model")).Owner();
        model.SetPosition({x, -1, 0});
        auto& renderer = model.Add<SkinnedMeshRenderer>();
        renderer.SetMaterial("Material/Afterimage");
        renderer.OwnMaterial().SetColor("_Color", tint);
    }
    EXPECT_THAT(At({-1, 0, 0}), Is(kBlue));
    EXPECT_THAT(At({1, 0, 0}), Is(kBlack));
}

TEST_F(Drawing, ThePixelLookFillsWholeCells) {
    auto& gem = NewObject("gem").Add<MeshRenderer>(std::make_shared<Mesh>(Gem()));
    gem.SetMaterial("Pixelate");
    gem.OwnMaterial().SetFloat("_PixelSize", 8);  // Four pixels at half the height.
    const auto expectCells = [this](int side) {
        const Picture picture = surface.Capture();
        for (int y = 100; y < 260; ++y) {
            // Each pixel must equal the first one of its cell, with cells counted from the corner
            // of the picture. The area begins at multiples of 4, so it holds whole cells.
            for (int x = 200; x < 440; ++x) ASSERT_EQ(picture.At(x, y), picture.At(x - x % side, y - y % side));
        }
    };
    expectCells(4);
    EXPECT_GT(At({0, 0, 0}).r, At({0, 0, 0}).g + 0.2f);

    // A turned square has slanting edges, which would cut through cells if the quality level did
    // not apply to everything on the screen.
    AddSquare({1, 0, 0}, kBlue).Owner().SetEuler({0, 0, 30});
    Graphics::Current().qualityLevel = Graphics::kPixelQuality;
    expectCells(2);
}

TEST_F(Drawing, ABakedPoseIsHeldWhileTheFigureStillMovesWithItsObject) {
    Object& root = NewObject("fighter");
    Rig& rig = BuildModel(root, std::make_shared<Model>(Model{.bones = {{.name = "Hips"}}, .meshes = {Gem()}}));
    auto& renderer = rig.Owner().Add<SkinnedMeshRenderer>();
    // The pose is read from the bones at the moment of BakePose. Moving the same bone further down
    // must change nothing until the next call.
    rig.Bone("Hips")->SetLocalPosition({0, 2, 0});
    renderer.BakePose();
    EXPECT_LT(At({0, 2, 0}).g, 0.1f);

    rig.Bone("Hips")->SetLocalPosition({0, -2, 0});
    // Moving the object is no part of the pose, so the held figure goes along to x = 3 and stays
    // at its baked height of 2.
    root.SetPosition({3, 0, 0});
    EXPECT_LT(At({3, 2, 0}).g, 0.1f);
    renderer.BakePose();
    EXPECT_THAT(At({3, 2, 0}), Is(kGrey));
    EXPECT_LT(At({3, -2, 0}).g, 0.1f);
}

TEST_F(Drawing, ClothMovesOnEveryFrameWhileTheBakedPoseIsHeld) {
    // A body on "Hips" and, 1.5 below it, a short chain whose tip carries a small gem.
    Mesh tip = Gem();
    for (MeshVertex& vertex : tip.vertices) {
        // The gem shrinks to 0.3 and hangs at y = -2.7, that is 1.2 below the tail bone. Joint 1
        // ties it to that bone alone, so it moves only with the spring.
        vertex.position = vertex.position * 0.3f + Vec3(0, -2.7f, 0);
        vertex.joints = {1};
    }
    Model model{.bones = {{.name = "Hips"},
                          {.name = "Tail",
                           .parent = 0,
                           .rest = {.position = {0, -1.5f, 0}},
                           .inverseBind = glm::translate(Mat4(1), Vec3(0, 1.5f, 0)),
                           .spring = SpringSettings{.stiffness = 4, .damping = 1, .gravity = 1, .wind = 0}}},
                .meshes = {tip}};
    Object& root = NewObject("fighter");
    root.SetPosition({0, 2, 0});
    Rig& rig = BuildModel(root, std::make_shared<Model>(std::move(model)));
    auto& renderer = rig.Owner().Add<SkinnedMeshRenderer>();
    renderer.BakePose();
    // Half a second at rest lets the chain settle, so that the swing measured later comes from the
    // run. The spring's wind is zero for the same reason.
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        surface.Draw();
    }
    // The figure runs to the right and stops. Nothing is baked again, but the cloth swings on.
    for (int frame = 0; frame < 12; ++frame) {
        root.SetPosition(root.Position() + Vec3(0.1f, 0, 0));
        RunFrames(1);
        surface.Draw();
    }
    // The mean column of all painted pixels, which follows the gem in fractions of a pixel. With
    // nothing in view it is 0 / 0; a first result like that makes the final comparison fail.
    const auto gemX = [&] {
        const Picture picture = surface.Capture();
        float sum = 0;
        int count = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (std::abs(picture.At(x, y).b - kGrey.b) > 0.02f) {
                    sum += static_cast<float>(x);
                    ++count;
                }
            }
        }
        return sum / static_cast<float>(count);
    };
    float least = gemX();
    float most = least;
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames(1);
        least = std::min(least, gemX());
        most = std::max(most, gemX());
    }
    // Turns the swing from pixels into units, so the limit does not hang on the size of the
    // surface: 0.05 units are a little over 2 pixels.
    const float pixelsPerUnit = camera.WorldToScreen({1, 0, 0}).x - camera.WorldToScreen({0, 0, 0}).x;
    EXPECT_GT((most - least) / pixelsPerUnit, 0.05f);
}

TEST_F(Drawing, ATrailFollowsASweepButNotAJumpAndFadesAway) {
    auto& trail = NewObject("blade").Add<TrailRenderer>();
    trail.SetMaterial("Material/Flat");
    // Three places half a unit apart, one each frame. The second sweep starts 4 units from the end
    // of the first, and no ribbon may be drawn across that gap.
    const auto sweep = [&](float from) {
        for (int i = 0; i <= 2; ++i) {
            trail.Owner().SetPosition({from + 0.5f * static_cast<float>(i), 0, 0});
            RunFrames(1);
        }
    };
    sweep(-3);
    sweep(2);
    trail.emitting = false;
    EXPECT_THAT(At({-2.5f, 0, 0}), Is(kWhite));
    EXPECT_THAT(At({0, 0, 0}), Is(kGrey));
    EXPECT_THAT(At({2.5f, 0, 0}), Is(kWhite));

    // The last points were laid just before emitting was turned off, so the lifetime has to run
    // out for them too. Two more frames allow for rounding.
    RunSeconds(trail.lifetime + 2 * kFrame);
    EXPECT_EQ(PaintedPixels(), 0);
}

TEST_F(Drawing, ParticlesKeepTheirKindOfTimeAndLeaveTheRulesGeneratorAlone) {
    Object& effect = NewObject("effect");
    auto& scaled = effect.Add<ParticleSystem>("Effects/Hit_Blue");
    auto& unscaled = NewObject("child", effect).Add<ParticleSystem>("Effects/Hit_Yellow");
    EXPECT_EQ(PaintedPixels(), 0);

    // A copy of the generator the rules draw from. If the particles took a single number from that
    // one, the next bits of the two would differ at the end.
    Random untouched = Rng();
    scaled.Play();
    RunFrames(3);
    unscaled.SetUnscaledTime(true);
    // Only the parent was told to play, so this shows that Play reaches the child as well.
    EXPECT_TRUE(unscaled.IsPlaying());
    EXPECT_GT(PaintedPixels(), 500);

    // With time at a standstill the child on unscaled time runs out, while the parent's particles
    // stay on the screen. Once the scale is 1 again they end as well.
    Time().timeScale = 0;
    RunSeconds(1);
    EXPECT_FALSE(unscaled.IsPlaying());
    EXPECT_GT(PaintedPixels(), 500);
    Time().timeScale = 1;
    RunSeconds(1);
    EXPECT_EQ(PaintedPixels(), 0);
    EXPECT_EQ(Rng().Bits(), untouched.Bits());
}

TEST_F(Drawing, ALoopingEffectCatchesUpOnUndrawnFramesAndRunsOutWhenStopped) {
    const ParticleEmitter jet{
        .rate = 20, .angle = {0, 0}, .speed = {2, 2}, .size = {0.4f, 0.4f}, .alphaOverLife = {{0, 1}}};
    Resources::Add<ParticleEffect>("jet", [jet] {
        return std::make_shared<ParticleEffect>(ParticleEffect{.loop = true, .playOnEnable = true, .emitters = {jet}});
    });
    auto& system = NewObject("jet").Add<ParticleSystem>("jet");
    // Nothing is captured during these 5 seconds, so the first look has to show the stream as if
    // every frame had been drawn. At 20 a second and a speed of 2, particles are 0.1 apart and 0.4
    // wide, which makes an unbroken band.
    RunSeconds(5);
    EXPECT_THAT(At({1.8f, 0, 0}), Is(kWhite));
    EXPECT_THAT(At({2.5f, 0, 0}), Is(kGrey));

    system.Stop();
    RunSeconds(0.5f);
    // The last particle has travelled for half a second and is at x = 1, its rear edge at 0.8. So
    // 0.5 is empty again, while older ones still cover 1.5.
    EXPECT_THAT(At({0.5f, 0, 0}), Is(kGrey));
    EXPECT_THAT(At({1.5f, 0, 0}), Is(kWhite));
}

TEST_F(Drawing, ALineGlowsInItsOwnColour) {
    auto& line = NewObject("line").Add<LineRenderer>();
    line.positions = {{-3, 1, 0}, {3, 1, 0}};
    line.width = 1;
    line.SetMaterial("Material/Linevfx");
    line.OwnMaterial().SetColor("_Color", kBlue);
    EXPECT_GT(At({0, 1.25f, 0}).b, At({0, 1.25f, 0}).r + 0.5f);
    // The line is 1 wide round y = 1 and ends at 1.5, so the glow must not spill over its edge.
    EXPECT_THAT(At({0, 1.6f, 0}), Is(kGrey));
}

using RenderData = EngineTest;

TEST_F(RenderData, AQuadJustPastTheScreenKeepsItsPictureOnlyWhereAShaderMayBendItIntoView) {
    const auto picture = std::make_shared<Texture>(4, 4, TextureFormat::Color, "panel.png");
    // The quad begins 10 pixels above the upper edge of the 720 high view. Without sway it is
    // dropped and its texture is not asked for; with sway both must be kept, or the picture would
    // be missing when it bends into view.
    const auto justAbove = UprightQuad({{100, 730}, {300, 760}}, kWholeTexture);
    for (const float sway : {0.0f, 0.05f}) {
        QuadLayer layer;
        layer.Begin(View::Flat({1280, 720}), sway);
        EXPECT_EQ(layer.Add({.texture = picture}, justAbove), sway > 0);
        std::vector<std::shared_ptr<const Texture>> shown;
        layer.CollectTextures(shown);
        EXPECT_EQ(shown.size(), sway > 0 ? 1u : 0u);
    }
}

TEST_F(RenderData, TheCameraMapsTheWorldToPixelsAndBack) {
    auto& camera = NewObject("camera").Add<Camera>();
    camera.Owner().SetPosition({1, 2, -10});
    camera.fieldOfView = 90;
    // At a field of view of 90 degrees, 10 units ahead, half the height is also 10 units, so one
    // unit is 36 pixels. The point is 5 to the right and 10 up: 640 + 180 and 360 + 360, with the
    // depth as z.
    EXPECT_LT(glm::distance(camera.WorldToScreen({6, 12, 0}), Vec3(640 + 180, 720, 10)), 0.01f);

    camera.Owner().SetEuler({5, 20, 0});
    EXPECT_LT(glm::distance(camera.ScreenToWorld(camera.WorldToScreen({3, 4, 5})), Vec3(3, 4, 5)), 0.001f);
}

TEST_F(RenderData, TrimmingKeepsEveryVisiblePixelOnceAndDropsTheRest) {
    Picture picture = Picture::Blank(500, 300);
    const std::vector<glm::ivec2> dots{{0, 0}, {31, 32}, {250, 100}, {250, 140}, {499, 299}};
    // An alpha of 1 is the faintest a pixel can have and still show, so even that must not be
    // trimmed away.
    for (const glm::ivec2 dot : dots) picture.bytes[picture.Offset(dot.x, dot.y) + 3] = 1;

    const std::vector<Rect> areas = FindVisibleAreas(picture);
    for (const glm::ivec2 dot : dots) {
        // Exactly one area may hold each dot, as overlapping areas would draw it twice. The middle
        // of the pixel is tested because its corner could lie on the border of two areas.
        EXPECT_EQ(std::ranges::count_if(areas, [&](const Rect& area) { return area.Contains(Vec2(dot) + 0.5f); }), 1);
    }
    float kept = 0;
    for (const Rect& area : areas) kept += area.Size().x * area.Size().y;
    EXPECT_LT(kept, 500 * 300 / 10);
}

TEST_F(RenderData, AMissingAssetIsNamed) {
    const auto names = [](const char* file) {
        return ::testing::ThrowsMessage<AssetError>(::testing::HasSubstr(file));
    };
    // The message has to give the file with its ending, which the caller did not write: .png for
    // sprites and .json for materials.
    EXPECT_THAT([] { Sprite::FromFile("art/nothing"); }, names("art/nothing.png"));
    EXPECT_THAT([] { Resources::Load<Material>("Material/Nothing"); }, names("Material/Nothing.json"));
}

}  // namespace
}  // namespace thornveil
