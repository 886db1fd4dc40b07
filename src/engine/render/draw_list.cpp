/*
 * Sorts what a frame submits into quad layers and figures. `Begin` must come first, since it sets
 * the view that meshes are culled against and drops the last frame's figures.
 */
#include "engine/render/draw_list.hpp"

#include "engine/render/graphics.hpp"
#include "engine/scene/object.hpp"

namespace thornveil {

void DrawList::Begin(const View& view) {
    // The grass bends at most this far.
    constexpr float kSwayShareOfHeight = 0.05f;
    world.Begin(view, kSwayShareOfHeight);
    sharpInterface.Begin(view);
    postEffects.Begin(View::Flat(view.size));
    overlay.Begin(View::Flat(view.size));
    figures.clear();
}

bool DrawList::AddWorld(const Paint& paint, std::span<const Vertex> quads, int order, float z) {
    return world.Add(paint, quads, order, z);
}

void DrawList::AddWorldInterface(const Paint& paint, std::span<const Vertex> quads, int order, float z) {
    const bool coarse = Graphics::Current().qualityLevel == Graphics::kPixelQuality;
    (coarse ? sharpInterface : world).Add(paint, quads, order, z);
}

bool DrawList::AddMesh(const Object& root, int order, FigurePart part) {
    if (!part.material || !part.material->MeshShader()) return false;
    const Rect bounds = part.ScreenBounds(WorldView());
    if (!bounds.Overlaps(WorldView().Area())) return false;

    // Parts are grouped by the address of their root. The first visible part fixes the figure's
    // position and order, and a later part's `order` is ignored; each part only widens the bounds,
    // by its two opposite corners.
    auto figure = std::ranges::find(figures, &root, &Figure::root);
    if (figure == figures.end()) figure = figures.insert(figure, Figure{&root, root.Position(), order});
    figure->bounds.Include(bounds.min);
    figure->bounds.Include(bounds.max);
    figure->parts.push_back(std::move(part));
    return true;
}

}  // namespace thornveil
