/*
 * Registers one template for each spark; the builder keeps its own copy of the name, which
 * outlives the loop.
 */
#include "content/effects/hit_effects.hpp"

#include "engine/render/particle_system.hpp"
#include "engine/scene/template.hpp"

namespace thornveil {

void AddHitEffects() {
    for (const std::string name : {"Hit_Blue", "Hit_Red", "Hit_Yellow", "VFX_1"}) {
        AddTemplate(name, [name](Object& effect) { effect.Add<ParticleSystem>("Effects/" + name); });
    }
}

}  // namespace thornveil
