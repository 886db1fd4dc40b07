/*
 * Enters a light in the run's roster on enabling, and removes it on disabling.
 */
#include "engine/render/light.hpp"

#include "engine/render/graphics.hpp"

namespace thornveil {

void Light::OnEnable() {
    Graphics::Current().lights.Add(*this);
}

void Light::OnDisable() {
    Graphics::Current().lights.Remove(*this);
}

}  // namespace thornveil
