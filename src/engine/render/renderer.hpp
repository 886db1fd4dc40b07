#pragma once

#include <memory>

#include "engine/core/event.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

namespace thornveil {

class DrawList;

/// Shows something at its object while it is live. It only holds data until a frame is drawn.
class Renderer : public Component {
public:
    int sortingOrder = 0;  ///< Higher is in front, whatever the depth.
    /// Raised when it comes onto the screen or leaves it. A run without drawing never raises it.
    Event<bool> visibilityChanged;

    /// Null stands for plain blending.
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material);
    /// Loads it from the resource store.
    void SetMaterial(std::string_view path);
    /// A copy that only this renderer uses, made on first use.
    Material& OwnMaterial();

    /// The drawer calls these two once a frame: `ReportVisibility` after the drawing, so that handlers may do anything.
    void Collect(DrawList& list) { onScreen_ = Submit(list); }
    void ReportVisibility();

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Adds what it shows, and says whether any of that is on the screen.
    virtual bool Submit(DrawList& list) = 0;

private:
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
    bool onScreen_ = false;
    bool visible_ = false;
};

}  // namespace thornveil
