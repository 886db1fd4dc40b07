/*
 * Reads "Camp/Layout" once and hands each builder its own section, gathering all that they make
 * under one "Camp" object, which the caller gets back. Props, ground and particle effects are
 * built here, the rest by the neighbouring builders. Places come from ReadPlaces, so a single
 * entry can yield many objects.
 */
#include "content/camp/camp.hpp"

#include "content/camp/cages.hpp"
#include "content/camp/camp_art.hpp"
#include "content/camp/inhabitants.hpp"
#include "content/camp/weather.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/resources.hpp"

namespace thornveil {
namespace {

void BuildProps(const Json& layout, Object& camp) {
    for (const Json& prop : layout.Items()) {
        for (const Vec3 place : ReadPlaces(prop, "at")) PlaceProp(prop, place, camp);
        // The flip is set on the prop itself, so its parts and lamps, being children, are mirrored
        // with it.
        for (const Vec3 place : ReadPlaces(prop, "mirrored")) PlaceProp(prop, place, camp).SetLocalScale({-1, 1, 1});
    }
}

/// The ground lies flat, so that it slides under the camera as real ground does.
void BuildGround(const Json& layout, Object& camp) {
    // The picture is already `height` units tall, so a height of 2 and a depth of 6 give a stretch
    // of 3.
    const float stretch = layout["depth"].As<float>() / layout["height"].As<float>();
    float side = 1;
    // The sides alternate in list order, so neighbouring tiles have to stand next to each other in
    // the list.
    for (const Vec3 place : ReadPlaces(layout, "at")) {
        Object& tile = PlaceProp(layout, place, camp);
        tile.SetLocalEuler({90, 0, 0});
        tile.SetLocalScale({side, stretch, 1});
        side = -side;  // A tile meets its mirror image without a seam.
    }
}

void BuildEffects(const Json& layout, Object& camp) {
    for (const Json& effect : layout.Items()) {
        const auto path = effect["effect"].As<std::string>();
        for (const Vec3 place : ReadPlaces(effect, "at")) {
            Object& object = NewObject(path, camp);
            object.SetLocalPosition(place);
            object.Add<ParticleSystem>(path).sortingOrder = kSceneryOrder;
        }
    }
}

}  // namespace

Object& BuildCamp() {
    const Json layout = Resources::ReadJson("Camp/Layout");
    Object& camp = NewObject("Camp");
    BuildProps(layout["props"], camp);
    BuildGround(layout["ground"], camp);
    BuildEffects(layout["effects"], camp);
    BuildGrass(layout["grass"], camp);
    BuildFog(layout["fog"], camp);
    BuildMoonBeam(layout["moonBeam"], camp);
    BuildProcession(layout["procession"], camp);
    BuildGallows(layout["gallows"], camp);
    BuildWatcher(layout["watcher"], camp);
    BuildCages(layout["cages"], camp);
    return camp;
}

}  // namespace thornveil
