#include "shading.hpp"

namespace thornveil::bake {
namespace {

const Vec3 kInk{0.043f, 0.059f, 0.094f};
const Vec3 kShadowTint{0.56f, 0.58f, 0.74f};
const Vec3 kMoonlight{0.80f, 0.90f, 0.95f};
const Vec3 kToLight = glm::normalize(Vec3(0.45f, 0.55f, -0.7f));
const Vec3 kToMoon = glm::normalize(Vec3(-0.75f, 0.5f, 0.45f));

// Cosines of the angle to a light at which a tone begins.
constexpr float kLitFrom = 0.32f;
constexpr float kBrightFrom = 0.86f;
constexpr float kRimFrom = 0.7f;

constexpr float kBrightness = 1.12f;
constexpr float kRimStrength = 0.25f;
constexpr float kInkedStep = 0.06f;  ///< The least step in depth that gets a line, where the picture spans 2.
constexpr int kInkDirections = 12;

Vec3 Lit(const Fragment& fragment) {
    const float light = glm::dot(fragment.normal, kToLight);
    Vec3 colour = fragment.colour * (light < kLitFrom ? kShadowTint : Vec3(light < kBrightFrom ? 1 : kBrightness));
    if (glm::dot(fragment.normal, kToMoon) > kRimFrom) colour = glm::mix(colour, kMoonlight, kRimStrength);
    return glm::min(colour, 1.f);
}

/// Whether something stands in front of this pixel within `reach`. A slope is no edge, so each neighbour is weighed
/// against the one opposite. Lines within the figure are half as wide as the one around it.
bool IsInked(const Rasteriser& drawn, int x, int y, float reach) {
    const Fragment& here = drawn.At(x, y);
    for (int direction = 0; direction < kInkDirections; ++direction) {
        const float angle = 2 * kPi * static_cast<float>(direction) / kInkDirections;
        const glm::ivec2 to = glm::round(Vec2(std::cos(angle), std::sin(angle)) * reach / (here.Covered() ? 2.f : 1.f));
        const Fragment& beside = drawn.At(x + to.x, y + to.y);
        const Fragment& opposite = drawn.At(x - to.x, y - to.y);
        const float slope = opposite.Covered() ? std::max(opposite.depth - here.depth, 0.f) : 0;
        if (here.depth - beside.depth > kInkedStep + slope) return true;
    }
    return false;
}

Vec4 Sample(const Rasteriser& drawn, int x, int y, float reach) {
    if (IsInked(drawn, x, y, reach)) return {kInk, 1};
    return drawn.At(x, y).Covered() ? Vec4(Lit(drawn.At(x, y)), 1) : Vec4(0);
}

}  // namespace

Picture Shade(const Rasteriser& drawn, int samples, float inkWidth) {
    Picture picture{drawn.Size() / samples, drawn.Size() / samples};
    const float reach = inkWidth * static_cast<float>(samples);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            Vec4 sum(0);
            for (int i = 0; i < samples * samples; ++i) {
                sum += Sample(drawn, x * samples + i % samples, y * samples + i / samples, reach);
            }
            const Vec4 pixel(sum.a > 0 ? Vec3(sum) / sum.a : kInk, sum.a / static_cast<float>(samples * samples));
            for (int channel = 0; channel < Picture::kChannels; ++channel) {
                picture.bytes.push_back(static_cast<std::uint8_t>(std::lround(pixel[channel] * 255)));
            }
        }
    }
    return picture;
}

}  // namespace thornveil::bake
