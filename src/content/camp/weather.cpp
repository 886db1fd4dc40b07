/*
 * Plants the grass, lays the fog and sets up the moon beam with the shapes it can strike. Grass is
 * scattered by a generator seeded for each bed, so its layout depends on the order of the random
 * draws. Fog and beam are wired by hand: the fog component gets a reference to its patch, and the
 * beam finds its shapes by layer.
 */
#include "content/camp/weather.hpp"

#include "content/camp/camp_art.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/hit_shape.hpp"
#include "game/data/layers.hpp"
#include "game/scenery/fog_vfx.hpp"
#include "game/scenery/interacting_grass.hpp"
#include "game/scenery/moon_beam.hpp"

namespace thornveil {
namespace {

constexpr float kSmallestTuft = 0.55f;  // Of its bed's height.

void PlantBed(const Json& bed, Object& meadow) {
    Random random(bed["seed"].As<int>());  // Not the run's: the camp looks the same every time.
    const std::vector<Sprite> tufts = ReadSprites(bed);
    const auto scatter = bed["scatter"].As<Vec3>();
    for (const Vec3 place : ReadPlaces(bed, "at")) {
        // A scatter of (0.5, 0, 0.2) moves a tuft at most 0.5 along x and 0.2 along z; y stays as
        // the layout has it. Braces fix the order of the two draws, x before z. A draw added or
        // moved in this loop changes the tufts that follow.
        const Vec3 offset{random.Range(-1.0f, 1.0f), 0, random.Range(-1.0f, 1.0f)};
        Object& tuft = PlaceProp(bed, place + scatter * offset, meadow);
        // Replaces the first cell, which PlaceProp has just set.
        tuft.Require<SpriteRenderer>().sprite = random.Pick(tufts);
        const float size = random.Range(kSmallestTuft, 1.0f);
        // Half of the tufts are mirrored. With the default pivot at the bottom centre, a smaller
        // tuft still stands on its place.
        tuft.SetLocalScale({random.Chance(0.5f) ? size : -size, size, 1});
        if (bed.Get("trodden", false)) tuft.Add<InteractingGrass>();
    }
}

}  // namespace

void BuildGrass(const Json& layout, Object& camp) {
    Object& meadow = NewObject("Grass", camp);
    for (const Json& bed : layout.Items()) PlantBed(bed, meadow);
}

void BuildFog(const Json& layout, Object& camp) {
    Object& fog = NewObject("Fog", camp);
    for (const Json& layer : layout["layers"].Items()) {
        PlaceProp(layer, fog).SetLocalScale({layer["scale"].As<Vec2>(), 1});
    }

    Object& patch = PlaceProp(layout["patch"], camp);
    patch.SetLocalScale({layout["patch"]["scale"].As<Vec2>(), 1});
    // Only the renderer is switched off; the object stays active for the fog to refer to.
    patch.Require<SpriteRenderer>().SetEnabled(false);  // Its picture is a mask, and not to be seen.
    fog.Add<FogVFX>().target = RefTo(patch);
}

void BuildMoonBeam(const Json& layout, Object& camp) {
    Object& struck = NewObject("Moonlit Shapes", camp);
    // Has to be the layer in the beam's mask below.
    struck.layer = kSceneryLayer;
    for (const Json& shape : layout["strikes"].Items()) {
        struck.Add<HitShape>(Capsule{shape["from"].As<Vec3>(), shape["to"].As<Vec3>(), shape["radius"].As<float>()});
    }

    Object& object = NewObject("Moon Beam", camp);
    object.SetLocalPosition(layout["at"].As<Vec3>());
    PlaceProp(layout["spot"], object);
    auto& beam = object.Add<MoonBeam>();
    beam.layerMask = LayerMask::Of(kSceneryLayer);
    beam.origin = layout["origin"].As<Vec2>();
    beam.interval = layout["interval"].As<float>();
    beam.quantity = static_cast<std::uint8_t>(layout["quantity"].As<int>());
}

}  // namespace thornveil
