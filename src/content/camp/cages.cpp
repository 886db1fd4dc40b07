/*
 * Hangs cages from the layout: each place gets a plain hook object, and the prop hangs beneath it
 * at the hook's own origin. The body sits on the prop, so the swing leaves the hook where the
 * layout put it.
 */
#include "content/camp/cages.hpp"

#include "content/camp/camp_art.hpp"
#include "engine/physics/body.hpp"
#include "engine/scene/resources.hpp"

namespace thornveil {

void BuildCages(const Json& layout, Object& camp) {
    Object& holder = NewObject("Cages", camp);
    for (const Vec3 place : ReadPlaces(layout, "at")) {
        Object& hook = NewObject("Cage", holder);
        hook.SetLocalPosition(place);
        auto& body = PlaceProp(layout, Vec3(0), hook).Add<Body>();
        body.mass = layout["mass"].As<float>();
        body.hinge = layout["hinge"].As<Vec2>();
    }
}

std::vector<Sprite> CageSprites() {
    return ReadSprites(Resources::ReadJson("Camp/Layout")["cages"]);
}

}  // namespace thornveil
