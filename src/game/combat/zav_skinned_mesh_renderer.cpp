/*
 * Bakes a fighter's skinned meshes at a set rate instead of on every step, and gives its renderers
 * the material that the settings choose. Start fills both lists first, because ChangeMaterial and
 * UpdateDisplay only walk them, and then registers with SettingsRegistry; OnDestroy undoes that.
 * In between, FixedUpdate counts down to the next bake.
 */
#include "game/combat/zav_skinned_mesh_renderer.hpp"

#include "engine/render/mesh_renderer.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/scene/object.hpp"
#include "game/data/global_variables.hpp"
#include "game/data/loaded_game.hpp"
#include "game/data/time_scale_service.hpp"

namespace thornveil {

void ZavSkinnedMeshRenderer::Start() {
    const auto restyle = [this](Renderer* renderer) {
        if (renderer->Owner().name.find("NotModify") == std::string::npos) renderers.emplace_back(*renderer);
    };
    for (SkinnedMeshRenderer* skinned : Owner().GetAllInChildren<SkinnedMeshRenderer>()) {
        // This comes before the name test, so a skinned mesh marked "NotModify" is still posed and
        // only keeps its material.
        ksinneds.emplace_back(*skinned);
        restyle(skinned);
    }
    for (MeshRenderer* rigid : Owner().Root().GetAllInChildren<MeshRenderer>()) restyle(rigid);

    ChangeMaterial();
    UpdateDisplay();
    SettingsRegistry::BindingRenderer(*this);
}

void ZavSkinnedMeshRenderer::FixedUpdate() {
    // Half a step of slack keeps rounding from putting a redraw off by a whole one.
    if (time < TimeScaleService::fixedDeltaTime / 2) {
        UpdateDisplay();
        // Adding to what is left, rather than assigning, carries the remainder over, so the
        // average rate holds when a redraw falls between two steps.
        time += 1.0 / frameRate;
    }
    time -= TimeScaleService::fixedDeltaTime;
}

void ZavSkinnedMeshRenderer::OnDestroy() {
    SettingsRegistry::UnBindingRenderer(*this);
}

void ZavSkinnedMeshRenderer::UpdateDisplay() {
    for (const auto& skinned : ksinneds) skinned->BakePose();
}

void ZavSkinnedMeshRenderer::ChangeMaterial() {
    const char* look = LoadedGame::setingData().usePixelate ? "Pixelate" : "Toon";
    const std::string& material = GlobalVariables::GetVariables().materials[look];
    if (material.empty()) return;
    for (const auto& renderer : renderers) renderer->SetMaterial(material);
}

}  // namespace thornveil
