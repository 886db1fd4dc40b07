#include <iostream>

#include "shading.hpp"

namespace thornveil::bake {
namespace {

constexpr int kPixels = 256;
constexpr int kSamples = 3;
constexpr float kInkPixels = 2.4f;

/// He looks past the viewer to the right, weapon side forward as in play, with his chin a little down.
constexpr float kTurnDegrees = 143;
constexpr float kBowDegrees = -5;

// In world units.
constexpr float kBelowHead = 0.25f;  ///< How much shows under the head's joint.
constexpr float kHeadroom = 0.02f;
constexpr float kMostAboveHead = 0.5f;  ///< A taller headdress is cropped, or the face would be too small.

/// Frames the shoulders and everything above them.
Mat4 BustView(const Body& body) {
    const float head = body.skeleton[kHead].position.y;
    float top = head;
    for (const Mesh& mesh : body.meshes) {
        for (const Vec3& position : mesh.positions) top = std::max(top, position.y + kHeadroom);
    }
    const float half = (std::min(top - head, kMostAboveHead) + kBelowHead) / 2;
    const Quat turn = AngleAxis(kBowDegrees, {1, 0, 0}) * AngleAxis(kTurnDegrees, {0, 1, 0});
    return Compose({}, turn, Vec3(1 / half)) * Compose({0, kBelowHead - half - head, 0}, kNoRotation, Vec3(1));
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
    if (argc != 3) {
        std::cerr << "usage: bake_portrait FOLDER PICTURE.png\n";
        return 2;
    }
    try {
        thornveil::bake::Portrait(thornveil::bake::BuildBody(argv[1])).SavePng(argv[2]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
