/*
 * Passes the trigger events of its object's colliders on to `Target` with the side it stands for,
 * once `Reports` has accepted the other collider's tag.
 */
#include "game/scenery/terrain_detection.hpp"

#include "engine/scene/object.hpp"

namespace thornveil {

void TerrainDetection::Awake() {
    for (Collider* sensor : Owner().GetAll<Collider>()) {
        sensor->triggerEntered.Subscribe(*this, [this](Collider& other) {
            if (Reports(other)) Target->Enter(other, direction);
        });
        sensor->triggerExited.Subscribe(*this, [this](Collider& other) {
            if (Reports(other)) Target->Exit(other, direction);
        });
    }
}

bool TerrainDetection::Reports(const Collider& other) const {
    const std::string& tag = other.Owner().tag;
    // An empty tag is ruled out first, because `find` would match it in any text.
    return Target && !tag.empty() && Tags.find(tag) != std::string::npos;
}

}  // namespace thornveil
