#include "content/scenes/stage.hpp"

#include "content/camp/camp.hpp"
#include "content/fighters/hero.hpp"
#include "engine/audio/audio.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/physics_2d.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/resources.hpp"
#include "game/camera/main_camera.hpp"
#include "game/data/layers.hpp"

namespace thornveil {

namespace {

constexpr float kArenaHalfLength = 20;
constexpr float kWallThickness = 20;  // More than the fastest push covers in a step.
constexpr float kWallHeight = 200;
const Vec3 kCameraOffset{0, 0.8f, -47};
// A low eye, looking a little down, puts the fighters' feet above the on-screen buttons, which keep their places at
// the bottom right, and lets the near layers rise with the fighters while the far ones barely move.
const Vec3 kCameraTilt{0.5f, 0, 0};
const Vec3 kHeroStart{-5, 0, 0};

void AddTerrain(Object& terrain, const char* tag, Vec2 centre, Vec2 size) {
    Object& block = NewObject(tag, terrain);
    block.tag = tag;
    block.layer = kTerrainLayer;
    block.SetLocalPosition(Vec3(centre, 0));
    block.Add<BoxCollider>().size = size;
}

void BuildTerrain() {
    Physics2D::IgnoreLayerCollision(kHeroLayer, kHeroLayer);
    Physics2D::IgnoreLayerCollision(kHeroLayer, kEnemyLayer);
    Physics2D::IgnoreLayerCollision(kEnemyLayer, kEnemyLayer);

    Object& terrain = NewObject("Terrain");
    AddTerrain(terrain, "Floor", {0, -kWallThickness / 2}, {2 * (kArenaHalfLength + kWallThickness), kWallThickness});
    for (const float side : {-1.0f, 1.0f}) {
        const float x = side * (kArenaHalfLength + kWallThickness / 2);
        AddTerrain(terrain, "Wall", {x, kWallHeight / 2}, {kWallThickness, kWallHeight});
    }
}

void BuildCameraRig() {
    Object& object = NewObject("Main Camera");
    Object& eye = NewObject("Camera", object);
    eye.SetLocalPosition(kCameraOffset);
    eye.SetLocalEuler(kCameraTilt);
    auto& camera = eye.Add<Camera>();
    camera.backgroundColor = kCampMist;
    camera.narrowestAspect = 1.5f;  // Both fighters are whole on their marks.
    eye.Add<AudioListener>();

    auto& rig = object.Add<Main_Camera>();
    rig._FVX_volume = RefTo(NewObject("Volume", object).Add<Volume>());
    rig.audioClips_BGM = LoadClips({"sound/music/camp", "sound/music/duel", "sound/music/encounter"});
    rig._audioSource = RefTo(object.Add<AudioSource>());
    rig._audioSource->clip = rig.audioClips_BGM[Main_Camera::kCampMusic];
    rig._audioSource->loop = true;
    rig._audioSource->bus = Bus::Music;  // It starts on waking, before the rig binds it to the music's slider.
    rig._audioSource->playOnAwake = true;
}

}  // namespace

void BuildStage() {
    BuildTerrain();
    BuildHero().SetPosition(kHeroStart);
    BuildCameraRig();
    NewObject("Main Light").Add<Light>();
    BuildCamp();
    Resources::Load<Material>("Material/Linevfx");  // Its shader is built now, and not in the middle of a fight.
}

}  // namespace thornveil
