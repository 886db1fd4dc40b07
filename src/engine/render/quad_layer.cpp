/*
 * Gathers quads for one view and turns them into batches of indices into one shared vertex list.
 * `Begin` empties the layer and sets the view that `Add` tests against, so it comes before the
 * first `Add` of a frame. `Add` stores the visible quads of a call as one item, a range of
 * vertices with its paint and screen area. `Batches` sorts the items and merges them without
 * touching the vertices, so the indices hold until the next `Begin`.
 */
#include "engine/render/quad_layer.hpp"

#include <tuple>

namespace thornveil {
namespace {

constexpr std::uint32_t kCorners = 4;

// Searches from the last batch to the first and stops at one that the new quads overlap, since
// moving before it would change what covers what. With batches A, B, a new item of paint A joins A
// unless it overlaps B. The pointer holds only until `batches` grows.
QuadLayer::Batch* FindBatch(std::vector<QuadLayer::Batch>& batches, const Paint& paint, const Rect& area) {
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        if (batch->paint.Matches(paint)) return &*batch;
        if (std::ranges::any_of(batch->areas, [&](const Rect& other) { return other.Overlaps(area); })) break;
    }
    return nullptr;
}

}  // namespace

void QuadLayer::Begin(const View& view, float sway) {
    view_ = view;
    sway_ = sway;
    vertices_.clear();
    items_.clear();
}

void QuadLayer::CollectTextures(std::vector<std::shared_ptr<const Texture>>& shown) const {
    for (const Item& item : items_) {
        if (item.paint.texture && item.paint.texture->HasFile()) shown.push_back(item.paint.texture);
    }
}

void QuadLayer::CollectMaterials(std::vector<const Material*>& shown) const {
    for (const Item& item : items_) {
        if (item.paint.material) shown.push_back(item.paint.material.get());
    }
}

bool QuadLayer::Add(const Paint& paint, std::span<const Vertex> quads, int order, float z) {
    const Rect shown = paint.clip.value_or(view_.Area().Grown(view_.size.y * sway_));
    Item item{paint, static_cast<std::uint32_t>(vertices_.size()), 0, Rect::Nothing(), order, z};
    bool onScreen = false;

    for (; quads.size() >= kCorners; quads = quads.subspan(kCorners)) {
        const auto quad = quads.first(kCorners);
        const Rect area = ScreenArea(quad).Intersection(shown);
        if (area.IsEmpty()) continue;
        onScreen = true;
        // A wholly clear quad still counts as on the screen, but is not worth drawing.
        if (std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color.a <= 0; })) continue;
        item.opaqueCorners &= std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color.a == 1; });
        item.area.Include(area.min);
        item.area.Include(area.max);
        vertices_.insert(vertices_.end(), quad.begin(), quad.end());
    }

    item.endVertex = static_cast<std::uint32_t>(vertices_.size());
    // With no quad kept there is no item, so its paint is not collected either.
    if (item.endVertex > item.firstVertex) items_.push_back(std::move(item));
    return onScreen;
}

Rect QuadLayer::ScreenArea(std::span<const Vertex> quad) const {
    Rect area = Rect::Nothing();
    std::uint32_t behindCamera = 0;
    for (const Vertex& corner : quad) {
        const Vec3 point = view_.ToScreen(corner.position);
        if (point.z > 0) {
            area.Include(point);
        } else {
            ++behindCamera;
        }
    }
    // A corner behind the camera has no usable place on the screen. If only some are behind, the
    // quad might cover anything, so the whole view is taken; if all are, the area stays empty and
    // `Add` drops the quad.
    return behindCamera == 0 || behindCamera == kCorners ? area : view_.Area();
}

std::vector<QuadLayer::Batch> QuadLayer::Batches() const {
    std::vector<const Item*> sorted;
    sorted.reserve(items_.size());
    for (const Item& item : items_) sorted.push_back(&item);
    // Lower orders come first, then greater z. On a tie the address decides, which is the order of
    // adding, as the items lie in one array.
    std::ranges::sort(sorted, {}, [](const Item* item) { return std::tuple(item->order, -item->z, item); });

    std::vector<Batch> batches;
    for (const Item* item : sorted) {
        Batch* batch = FindBatch(batches, item->paint, item->area);
        if (!batch) batch = &batches.emplace_back(Batch{item->paint, {}, {}, item->paint.IsOpaque()});
        batch->areas.push_back(item->area);
        batch->opaque &= item->opaqueCorners;
        for (std::uint32_t v = item->firstVertex; v < item->endVertex; v += kCorners) {
            // Corners 0, 1, 2, 3 become the triangles 0, 1, 2 and 0, 2, 3, which relies on each
            // quad's corners running round its edge.
            batch->indices.insert(batch->indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
        }
    }
    return batches;
}

}  // namespace thornveil
