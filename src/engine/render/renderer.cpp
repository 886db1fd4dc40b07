/*
 * Keeps a renderer's material and its place in the list of live renderers. `Collect` notes whether
 * it is on the screen, and `ReportVisibility` later compares that with what was last reported.
 */
#include "engine/render/renderer.hpp"

#include "engine/render/graphics.hpp"
#include "engine/scene/resources.hpp"

namespace thornveil {

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // A newly set material may be shared, so the next `OwnMaterial` must clone again.
    ownsMaterial_ = false;
}

void Renderer::SetMaterial(std::string_view path) {
    SetMaterial(Resources::Load<Material>(path));
}

Material& Renderer::OwnMaterial() {
    if (!ownsMaterial_) material_ = (material_ ? material_ : Resources::Load<Material>("Material/Sprite"))->Clone();
    ownsMaterial_ = true;
    return *material_;
}

void Renderer::ReportVisibility() {
    // `visible_` is updated before the event is raised, and no event is raised without a change.
    if (std::exchange(visible_, onScreen_) != onScreen_) visibilityChanged.Raise(visible_);
}

void Renderer::OnEnable() {
    Graphics::Current().renderers.Add(*this);
}

void Renderer::OnDisable() {
    Graphics::Current().renderers.Remove(*this);
    onScreen_ = false;
    ReportVisibility();
}

}  // namespace thornveil
