#pragma once

#include "engine/render/material.hpp"
#include "engine/ui/ui_rect.hpp"

namespace thornveil {

class Painter;

/// Something drawn in the `UiRect` beside it.
class Graphic : public Component {
public:
    Color color = kWhite;
    std::shared_ptr<Material> material;  ///< Null for plain blending.
    bool blocksPointer = false;          ///< Nothing behind it can be pressed, however clear it is.

    UiRect& Rectangle() const { return Owner().Require<UiRect>(); }

    /// `area` is the rectangle's, in its own space.
    virtual void Paint(Painter& painter, const Rect& area) const = 0;
};

}  // namespace thornveil
