#pragma once

#include <memory>
#include <optional>

#include "engine/render/posed_mesh.hpp"
#include "engine/render/renderer.hpp"

namespace thornveil {

/// Shows a rigid mesh, with the material "Toon" unless it is given another.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh);

protected:
    bool Submit(DrawList& list) override;

private:
    std::shared_ptr<const Mesh> mesh_;
    std::optional<PosedMesh> posed_;
};

}  // namespace thornveil
