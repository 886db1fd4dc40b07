#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.hpp"
#include "engine/render/posed_mesh.hpp"
#include "engine/render/view.hpp"

namespace thornveil {

class Object;

struct FigurePart {
    const PosedMesh* mesh = nullptr;
    Mat4 toWorld{1};
    std::shared_ptr<const Material> material;

    /// Empty when any of it is behind the camera.
    Rect ScreenBounds(const View& view) const;
};

/// A skinned model, or the rigid meshes under one root. They are drawn together, supersampled, into a tile of their
/// own, which the first part's material then places in the world as one flat picture. So edges are smooth without
/// multisampling the whole screen, and a translucent figure shows nothing of its inside.
struct Figure {
    const Object* root = nullptr;
    Vec3 position{0};
    int order = 0;
    Rect bounds = Rect::Nothing();  ///< Screen pixels.
    std::vector<FigurePart> parts;

    const std::shared_ptr<const Material>& Finish() const { return parts.front().material; }
};

}  // namespace thornveil
