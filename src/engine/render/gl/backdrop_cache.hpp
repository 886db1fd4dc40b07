#pragma once

#include "engine/render/gl/quad_pass.hpp"

namespace thornveil {

/// The far backdrop as a picture. Once the camera has stood still for a while and nothing in it has changed, a frame
/// copies the picture in place of blending its layers again. The picture is let go as soon as the backdrop changes, or
/// once no frame has pasted it for `GlDevice::kIdleSeconds`.
class BackdropCache {
public:
    explicit BackdropCache(GlDevice& device);

    /// How many of the first `batches` it may keep: while each shader reads neither the clock nor the light, and each
    /// picture comes from a file, the same batches give the same pixels.
    std::size_t Keepable(std::span<const QuadLayer::Batch> batches);
    /// Begins `quads` on `target` with `batches` of `layer` drawn there: copied, or blended as usual.
    void Draw(QuadPass& quads, const Texture* target, Color background, const QuadLayer& layer,
              std::span<const QuadLayer::Batch> batches);

private:
    /// Everything that the kept pixels depend on.
    struct Key {
        Mat4 viewProjection{0};
        Vec2 size{0};
        bool intoTexture = false;
        Color background;
        std::vector<Material> materials;
        std::vector<std::shared_ptr<const Texture>> textures;
        std::vector<std::optional<Rect>> clips;
        std::vector<Vertex> corners;

        bool operator==(const Key& other) const;
    };

    static Key KeyOf(const Texture* target, Color background, const QuadLayer& layer,
                     std::span<const QuadLayer::Batch> batches);
    /// Whether they cover enough of the screen for a copy to cost less than blending them.
    static bool WorthKeeping(const QuadLayer& layer, std::span<const QuadLayer::Batch> batches);

    GlDevice& device_;
    std::shared_ptr<const Material> plain_;
    Key last_;
    std::shared_ptr<const Texture> picture_;
    double pastedAt_ = 0;  ///< The real time of the last frame that pasted the picture.
    int stillFrames_ = 0;  ///< Those that have drawn `last_` since it changed.
    bool pictureHoldsLast_ = false;
};

}  // namespace thornveil
