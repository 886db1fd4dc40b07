/*
 * Hangs a "Ground Shadow" object on the fighter's own object, with a grass brush and a follower
 * that is given the shadow's prop.
 */
#include "content/camp/ground_shadow.hpp"

#include "content/camp/camp_art.hpp"
#include "engine/scene/resources.hpp"
#include "game/combat/combat_module.hpp"
#include "game/data/layers.hpp"
#include "game/scenery/follow_objet.hpp"
#include "game/scenery/grass_brush.hpp"

namespace thornveil {

void AddGroundShadow(CombatModule& fighter) {
    const Json look = Resources::ReadJson("Camp/GroundShadow");
    Object& object = NewObject("Ground Shadow", fighter.Owner());
    object.Add<GrassBrush>();

    auto& follower = object.Add<FollowObjet>();
    follower.shadows = RefTo(PlaceProp(look, object));
    follower.shadows->SetLocalScale({look["scale"].As<Vec2>(), 1});
    follower.layerMask = LayerMask::Of(kTerrainLayer);
    // Comes last, when the shadow and the terrain mask are already in place.
    follower.initialization(fighter);
}

}  // namespace thornveil
