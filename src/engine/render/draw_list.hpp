#pragma once

#include <span>
#include <vector>

#include "engine/render/figure.hpp"
#include "engine/render/quad_layer.hpp"

namespace thornveil {

/// Everything that one frame shows. There is no depth buffer: the world is blended in ascending sorting order and,
/// within one order, from far to near.
class DrawList {
public:
    /// Empties the list for a frame that is seen through `view`.
    void Begin(const View& view);
    const View& WorldView() const { return world.GetView(); }

    /// Quads in world units. `z` is the depth that they sort by; equals keep the order of the calls. Says whether
    /// any of them is on the screen.
    bool AddWorld(const Paint& paint, std::span<const Vertex> quads, int order, float z);
    /// The same for interface in the world, which stays sharp, and in front, when the world is drawn coarsely.
    void AddWorldInterface(const Paint& paint, std::span<const Vertex> quads, int order, float z);
    /// Quads in screen pixels, over the world and under the overlay.
    void AddPostEffect(const Paint& paint, std::span<const Vertex> quads) { postEffects.Add(paint, quads); }
    /// Quads in screen pixels, over everything, in the order of the calls.
    void AddOverlay(const Paint& paint, std::span<const Vertex> quads) { overlay.Add(paint, quads); }
    /// A mesh of the figure that `root` stands for. Says whether it is on the screen.
    bool AddMesh(const Object& root, int order, FigurePart part);
    /// Empty room to build quads in before adding them, which one renderer after another uses, so that none keeps room
    /// of its own from frame to frame.
    std::vector<Vertex>& Scratch() {
        scratch_.clear();
        return scratch_;
    }

    // For the drawer.

    QuadLayer world;
    QuadLayer postEffects;
    QuadLayer sharpInterface;
    QuadLayer overlay;
    std::vector<Figure> figures;

private:
    std::vector<Vertex> scratch_;
};

}  // namespace thornveil
