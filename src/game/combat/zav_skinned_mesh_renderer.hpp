#pragma once

#include <vector>

#include "engine/scene/component.hpp"
#include "game/data/settings_registry.hpp"

namespace thornveil {

class Renderer;
class SkinnedMeshRenderer;

/// Shows a fighter in stop motion, in the toon or the pixelated look. Meshes carry their own colours, so every
/// fighter shares the one material. A mesh on an object with "NotModify" in its name keeps its own.
class ZavSkinnedMeshRenderer : public Component, public IRestyled {
public:
    int frameRate = 40;  ///< Redraws a second of real time, in slow motion too.

    /// Shows the present pose without waiting for the next redraw.
    void UpdateDisplay();
    /// Takes the look that the saved settings ask for.
    void ChangeMaterial() override;

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    std::vector<Ref<SkinnedMeshRenderer>> ksinneds;
    std::vector<Ref<Renderer>> renderers;
    double time = 0;  ///< Real seconds to the next redraw.
};

}  // namespace thornveil
