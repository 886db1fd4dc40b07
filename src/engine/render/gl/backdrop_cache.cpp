#include "engine/render/gl/backdrop_cache.hpp"

#include <cstring>

#include "engine/render/graphics.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/resources.hpp"

namespace thornveil {
namespace {

/// Copying the screen costs less than blending one layer over it, but not much less.
constexpr float kLeastScreensCovered = 1;
/// Half a second at 60 Hz. A backdrop that stands still for less, as it does through a hit-stop in a fight, is drawn
/// as usual: the copy would hardly pay for itself, and would hold a screenful of memory for a while.
constexpr int kStillFramesBeforeCopy = 30;

}  // namespace

BackdropCache::BackdropCache(GlDevice& device)
    : device_(device), plain_(Resources::Load<Material>("Material/Sprite")) {}

std::size_t BackdropCache::Keepable(std::span<const QuadLayer::Batch> batches) {
    const auto changing = std::ranges::find_if(batches, [&](const QuadLayer::Batch& batch) {
        const Material& material = batch.paint.material ? *batch.paint.material : *plain_;
        return (batch.paint.texture && !batch.paint.texture->HasFile()) ||
               device_.ReadsFrameValues(material.QuadShader());
    });
    return static_cast<std::size_t>(changing - batches.begin());
}

void BackdropCache::Draw(QuadPass& quads, const Texture* target, Color background, const QuadLayer& layer,
                         std::span<const QuadLayer::Batch> batches) {
    // A screen that shows no backdrop for a while has no use for the copy either.
    if (picture_ && Time().RealNow() - pastedAt_ > GlDevice::kIdleSeconds) {
        picture_.reset();
        pictureHoldsLast_ = false;
    }
    if (batches.empty() || !WorthKeeping(layer, batches)) {
        pictureHoldsLast_ = false;
        quads.Begin(target, background);
        return quads.Draw(layer, batches);
    }

    Key key = KeyOf(target, background, layer, batches);
    const bool unchanged = key == last_;
    // Drawn as usual in the first frame that shows it, which is often the only one, as it is while the camera moves.
    if (!unchanged || ++stillFrames_ < kStillFramesBeforeCopy) {
        if (!unchanged) {
            last_ = std::move(key);
            stillFrames_ = 0;
            // A copy of what no longer shows is only in the way: the camera hardly ever comes back to the very spot.
            picture_.reset();
        }
        pictureHoldsLast_ = false;
        quads.Begin(target, background);
        return quads.Draw(layer, batches);
    }
    if (!pictureHoldsLast_) {
        const glm::ivec2 size(last_.size);
        if (!picture_ || picture_->Size() != last_.size) picture_ = Texture::Blank(size.x, size.y);
        quads.BeginCopy(*picture_, target, background);
        quads.Draw(layer, batches);
        pictureHoldsLast_ = true;
    }
    quads.Begin(target, background);
    quads.Paste(*picture_);
    pastedAt_ = Time().RealNow();
}

BackdropCache::Key BackdropCache::KeyOf(const Texture* target, Color background, const QuadLayer& layer,
                                        std::span<const QuadLayer::Batch> batches) {
    Key key{layer.GetView().viewProjection, target ? target->Size() : Screen::Size(), target != nullptr, background};
    for (const QuadLayer::Batch& batch : batches) {
        key.materials.push_back(batch.paint.material ? *batch.paint.material : Material{});
        key.textures.push_back(batch.paint.texture);
        key.clips.push_back(batch.paint.clip);
        for (const std::uint32_t index : batch.indices) key.corners.push_back(layer.Vertices()[index]);
    }
    return key;
}

bool BackdropCache::Key::operator==(const Key& other) const {
    return viewProjection == other.viewProjection && size == other.size && intoTexture == other.intoTexture &&
           background == other.background && materials == other.materials && textures == other.textures &&
           clips == other.clips && corners.size() == other.corners.size() &&
           std::memcmp(corners.data(), other.corners.data(), corners.size() * sizeof(Vertex)) == 0;
}

bool BackdropCache::WorthKeeping(const QuadLayer& layer, std::span<const QuadLayer::Batch> batches) {
    const Rect screen = layer.GetView().Area();
    float covered = 0;
    for (const QuadLayer::Batch& batch : batches) {
        for (const Rect& area : batch.areas) {
            const Vec2 size = area.Intersection(screen).Size();
            covered += std::max(size.x, 0.0f) * std::max(size.y, 0.0f);
        }
    }
    const Vec2 whole = screen.Size();
    return covered >= kLeastScreensCovered * whole.x * whole.y;
}

}  // namespace thornveil
