#include "depfile.hpp"
#include "shading.hpp"
#include "source_line.hpp"
#include "tool_main.hpp"

namespace thornveil::bake {
namespace {

constexpr int kPixels = 256;
constexpr int kSamples = 3;
constexpr float kInkPixels = 2.4f;

/// He looks past the viewer to the right, weapon side forward as in play.
constexpr float kTurnDegrees = 147;
constexpr float kBowDegrees = -2;

// In world units.
constexpr float kBelowHead = 0.25f;  ///< How much shows under the head's joint.
constexpr float kMargin = 0.015f;

/// Frames the shoulders and all that the head carries, be it tall like a crest or wide like a hat.
Mat4 BustView(const Body& body) {
    const Quat turn = AngleAxis(kBowDegrees, {1, 0, 0}) * AngleAxis(kTurnDegrees, {0, 1, 0});
    const Mat4 fromHead = Compose(turn * -body.skeleton[kHead].position, turn, Vec3(1));
    float half = 0;
    for (const Mesh& mesh : body.meshes) {
        for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
            const Vec3 seen = fromHead * Vec4(mesh.positions[i], 1);
            half = std::max(half, (seen.y + kBelowHead) / 2 + kMargin);
            if (mesh.joints[i][0] == kHead) half = std::max(half, std::abs(seen.x) + kMargin);
        }
    }
    return Compose({0, kBelowHead / half - 1, 0}, kNoRotation, Vec3(1 / half)) * fromHead;
}

/// Portraits are shown on a disc: the shoulders end at its edge, while hats and horns may stand out over it.
void RoundOffBottom(Picture& picture) {
    const float radius = static_cast<float>(picture.width) / 2;
    for (int y = picture.height / 2; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const float inside = Clamp01(radius - glm::length(Vec2(x, y) + 0.5f - radius));
            std::uint8_t& alpha = picture.bytes[picture.Offset(x, y) + 3];
            alpha = static_cast<std::uint8_t>(static_cast<float>(alpha) * inside);
        }
    }
}

Picture Portrait(const Body& body) {
    Rasteriser drawn(kPixels * kSamples);
    for (const Mesh& mesh : body.meshes) drawn.Draw(mesh, BustView(body));
    Picture picture = Shade(drawn, kSamples, kInkPixels);
    RoundOffBottom(picture);
    return picture;
}

}  // namespace
}  // namespace thornveil::bake

int main(int argc, char** argv) {
    using namespace thornveil::bake;
    if (argc != 3 && argc != 4) return Usage("bake_portrait FOLDER PICTURE.png [DEPFILE]");
    return Run([&] {
        Portrait(BuildBody(argv[1])).SavePng(argv[2]);
        if (argc == 4) WriteDepfile(argv[3], argv[2], SourceLine::FilesRead());
    });
}
