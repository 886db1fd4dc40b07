#include "content/fighters/assassin.hpp"

#include "content/fighters/opponent_rig.hpp"
#include "engine/animation/rig.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/resources.hpp"
#include "game/enemies/assassin/enemy_assassin.hpp"
#include "game/enemies/dart.hpp"

namespace thornveil {

namespace {

using ZavAI::Dart;
using ZavAI::Enemy_Assassin;

constexpr const char* kFolder = "assassin";
constexpr const char* kDartTemplate = "Dart";
constexpr float kDartScale = 1.1f;
constexpr float kDartRadius = 0.08f;
constexpr float kStreakTop = 0.03f;  ///< A trail is solid only along its outer edge, so that edge lies at the dart.
constexpr float kStreakBottom = -0.15f;
constexpr float kFloorNormal = 0.5f;  ///< A surface that faces up by more than this is ground.
constexpr Vec3 kChargeGlowAt{0, 0.6f, -0.5f};

void AddDartLooks(Object& root) {
    Object& model = BuildModel(root, Resources::Load<Model>("fighters/dart/model")).Owner();
    model.SetLocalScale(Vec3(kDartScale));
    model.SetLocalEuler({0, 0, -90});  // A dart flies rolled onto its side; this shows the flat of its blade.
    model.Add<SkinnedMeshRenderer>();

    auto& streak = root.Add<TrailRenderer>();
    streak.hilt = {kStreakBottom, 0, 0};
    streak.tip = {kStreakTop, 0, 0};
    streak.SetMaterial("Trail_Dart");
    streak.emitting = true;
}

/// A dart that has met anything drops, and sticks harmlessly where it reaches the ground.
void LetDartFall(Dart& dart, Collider& collider, float spentGravity) {
    const auto spend = [&dart, spentGravity] {
        dart._rigidbody2D->gravityScale = spentGravity;
        dart.Owner().Require<TrailRenderer>().emitting = false;
    };
    dart.Event_Hit.Subscribe(dart, [spend](const RayData& contact, HitType answer) {
        if (!contact.warn && MadeContact(answer)) spend();
    });
    collider.collisionBegan.Subscribe(dart, [&dart, spend](const Collision& collision) {
        spend();
        dart.Disarm();
        if (collision.normal.y > kFloorNormal) dart._rigidbody2D->SetType(BodyType::Static);
    });
}

void BuildDart(Object& root, const Json& tuning, const AttackData& blow) {
    root.layer = kEnemyLayer;
    Dart& dart = root.Add<Dart>();
    dart._audioSource = RefTo(root.Add<AudioSource>());
    dart._attackData = blow;
    dart.audioClips = ReadClips(tuning["sounds"]);
    dart.basicsForce = tuning["speed"].As<float>();  // Its mass is 1.
    dart.vfx_hit = "Hit_Red";
    dart.vfx_Defense = "Hit_Yellow";
    dart._rigidbody2D = RefTo(root.Add<Body>());
    dart._rigidbody2D->gravityScale = tuning["gravity"].As<float>();

    auto& collider = root.Add<CircleCollider>();
    collider.radius = kDartRadius;
    AddDartLooks(root);
    LetDartFall(dart, collider, tuning["spentGravity"].As<float>());
}

void BuildAssassin(Object& root) {
    auto& assassin = root.Add<Enemy_Assassin>();
    RigOpponent(assassin, kFolder);
    const auto& table = assassin.AttackAttributes;
    assassin.attackDatas = {table.at(Enemy_Assassin::kBladeReach), table.at(Enemy_Assassin::kChargeReach)};
    assassin._dart = kDartTemplate;

    assassin._holdingEffect = RefTo(NewObject("Charge", root).Add<ParticleSystem>("Effects/AssassinCharge"));
    assassin._holdingEffect->Owner().SetLocalPosition(kChargeGlowAt);
    assassin._fireEffect = RefTo(NewObject("Throw", root).Add<ParticleSystem>("Effects/DartThrow"));

    // Loaded with him, so that his first throw does not stutter.
    Resources::Load<Model>("fighters/dart/model");
    Resources::Load<Material>("Trail_Dart");
}

}  // namespace

void AddAssassinTemplates() {
    AddTemplate("Opponents/Assassin", BuildAssassin);
    const Json tuning = ReadTuning(kFolder);
    const AttackData blow = ReadAttackTable(tuning["attacks"]).at(Enemy_Assassin::kDartReach);
    AddTemplate(kDartTemplate, [tuning, blow](Object& root) { BuildDart(root, tuning["dart"], blow); });
}

}  // namespace thornveil
