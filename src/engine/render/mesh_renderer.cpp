/*
 * Draws one rigid mesh: the first submit builds its pose, and later ones hand the list a pointer
 * to the same, which this object owns.
 */
#include "engine/render/mesh_renderer.hpp"

#include "engine/animation/model.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/scene/object.hpp"

namespace thornveil {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh) : mesh_(std::move(mesh)) {
    SetMaterial("Toon");
}

bool MeshRenderer::Submit(DrawList& list) {
    if (!posed_) posed_.emplace(std::span(mesh_.get(), 1));
    return list.AddMesh(Owner().Root(), sortingOrder, {&*posed_, Owner().WorldMatrix(), SharedMaterial()});
}

}  // namespace thornveil
