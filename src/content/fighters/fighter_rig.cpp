/*
 * Assembles a fighter from the files in his folder: body, collider, animated model, hit shapes,
 * legs, ground shadow and weapon. RigFighter does this for hero and opponents alike, and tells
 * them apart by whether the module is an IEnemy. Order matters: the layer is set before the feet
 * copy it, and the model exists before anything is hung on its bones. Afterimages share the body,
 * model and trail helpers but get no collider, legs or weapon, and are registered as templates to
 * be built later.
 */
#include "content/fighters/fighter_rig.hpp"

#include "game/combat/body_space.hpp"

#include "content/camp/ground_shadow.hpp"
#include "content/fighters/hit_shapes.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/resources.hpp"
#include "game/combat/foot.hpp"
#include "game/combat/leg_ik.hpp"
#include "game/combat/markers.hpp"
#include "game/combat/phantom.hpp"
#include "game/combat/zav_skinned_mesh_renderer.hpp"
#include "game/data/global_variables.hpp"

namespace thornveil {

namespace {

constexpr float kOpponentColliderRadius = 0.4f;
constexpr float kHeroColliderWidth = 0.4f;
/// Within every collider: a probe that started inside a wall would take it for a slope, and tip the fighter over.
constexpr float kSlopeProbeOffset = 0.15f;
/// Under twice the casts' radius, so that nothing slips between two points.
constexpr float kDetectionSpacing = 0.19f;
constexpr float kSoleRadius = 0.11f;  ///< About the ankle, reaching just below a planted foot.

std::string PathIn(const std::string& folder, const char* file) {
    return "fighters/" + folder + "/" + file;
}

Object& NewPoint(std::string name, Object& parent, Vec3 position) {
    Object& point = NewObject(std::move(name), parent);
    point.SetLocalPosition(position);
    return point;
}

// Mass and drag are the same for all fighters, and gravity comes from the global variables.
Body& AddBody(Object& root) {
    const Json tuning = Resources::ReadJson("FighterBody");
    Body& body = root.Add<Body>();
    body.mass = tuning["mass"].As<float>();
    body.drag = tuning["drag"].As<float>();
    body.gravityScale = GlobalVariables::GetVariables().gravityScale;
    return body;
}

void AddCollider(Object& root, bool isOpponent, float height) {
    if (isOpponent) {
        auto& circle = root.Add<CircleCollider>();
        circle.radius = kOpponentColliderRadius;
        // Raised by its own radius, so that the circle spans 0 to 0.8 and its lowest point is at
        // the root's origin. The hero's capsule is raised by half its height for the same reason.
        circle.offset = {0, circle.radius};
    } else {
        auto& capsule = root.Add<CapsuleCollider>();
        capsule.size = {kHeroColliderWidth, height};
        capsule.offset = {0, height / 2};
    }
}

/// The model, facing right.
Animator& AddModel(Object& root, const std::string& folder, const std::string& controller) {
    Animator& animator = BuildAnimatedModel(root, FighterModelPath(folder), controller);
    animator.Owner().SetLocalEuler({0, 90, 0});
    animator.Owner().Add<SkinnedMeshRenderer>();
    return animator;
}

void AddLegs(Animator& animator, const AudioClipPtr& footstep) {
    Object& root = animator.Owner().Root();
    auto& legs = animator.Owner().Add<LegIK>();
    legs.mask = LayerMask::Of(kTerrainLayer);
    // The probes hang on the root and not on the model, whose quarter turn would swing their x
    // offsets into depth. At 0.15 they lie inside the hero's half width of 0.2 and the opponents'
    // radius of 0.4.
    legs.leftObject = RefTo(NewPoint("LeftProbe", root, {-kSlopeProbeOffset, 0.5f, 0}));
    legs.rightObject = RefTo(NewPoint("RightProbe", root, {kSlopeProbeOffset, 0.5f, 0}));
    legs.footDistance = 0.8f;
    legs.bodyDistance = 1;
    legs.offs = 0.08f;

    for (const char* bone : {"LeftFoot", "RightFoot"}) {
        Object& foot = animator.RequireBone(bone);
        // Copied from the root, whose layer must therefore be set before the legs are added.
        foot.layer = root.layer;
        auto& sole = foot.Add<CircleCollider>();
        sole.radius = kSoleRadius;
        // As a trigger it reports the ground without holding the fighter up.
        sole.isTrigger = true;
        foot.Add<Foot>()._audioClips = footstep;
    }
}

float BladeLength(const Animator& animator) {
    const Model& model = *animator.Owner().Require<Rig>().GetModel();
    // Without a "Weapon" bone the index becomes the number of bones, so that at() throws instead
    // of reading some other bone's length.
    return model.bones.at(model.FindBone("Weapon").value_or(model.bones.size())).bladeLength;
}

void AddTrail(Object& mount, float length, const Json& tuning) {
    auto& trail = mount.Add<TrailRenderer>();
    trail.hilt = {0, -length / 2, 0};
    // The blade is centred on its mount. For a length of 1 the hilt is at -0.5, and the default
    // reach puts the tip at 0.65, a little beyond the blade.
    trail.tip = -trail.hilt * tuning.Get("trailReach", 1.3f);
}

void BuildAfterimage(Object& root, const std::string& folder, LayerMask strikes, const Json& weapon) {
    root.tag = Phantom::TagName;
    root.Add<Phantom>().attackTaget = strikes;
    // Static, so the gravity and drag that AddBody has set do not move it.
    AddBody(root).SetType(BodyType::Static);
    Animator& animator = AddModel(root, folder, "controllers/afterimage");
    animator.Owner().Require<Renderer>().SetMaterial("Material/Afterimage");
    // It redraws in stop motion like the fighter beside it, and its name keeps the tinted material.
    animator.Owner().name += " NotModify";
    animator.Owner().Add<ZavSkinnedMeshRenderer>();
    AddTrail(animator.RequireBone("Weapon"), BladeLength(animator), weapon);
}

}  // namespace

std::string FighterModelPath(const std::string& folder) {
    return PathIn(folder, "model");
}

FighterRig RigFighter(CombatModule& fighter, const std::string& folder) {
    const Json tuning = ReadTuning(folder);
    // The cast gives null for a fighter that is no IEnemy, and he is then treated as the hero:
    // other targets, other layer, other collider.
    const bool isOpponent = dynamic_cast<IEnemy*>(&fighter) != nullptr;
    fighter.attackTaget = isOpponent ? CombatModule::B : CombatModule::A;
    fighter.AttackAttributes = ReadAttackTable(tuning["attacks"]);

    Object& root = fighter.Owner();
    root.layer = isOpponent ? kEnemyLayer : kHeroLayer;
    const float height = tuning["height"].As<float>();
    AddBody(root);
    AddCollider(root, isOpponent, height);
    root.Add<BodySpace>(tuning["bodyRadius"].As<float>(), height);

    Animator& animator = AddModel(root, folder, PathIn(folder, "controller"));
    // Needs the Rig that came with the model, so it cannot move above AddModel.
    AddHitShapes(root, animator.Owner().Require<Rig>());
    animator.Owner().Add<ZavSkinnedMeshRenderer>();
    AddLegs(animator, LoadClip(tuning["footstep"].As<std::string>()));
    AddGroundShadow(fighter);
    root.Add<DataAcquisition>();
    animator.Owner().Add<蒙皮>();
    // The caller gets the animator, the weapon and the tuning, so that it can add what is special
    // to its fighter without reading the file again.
    return {animator, RigWeapon(animator.RequireBone("Weapon"), BladeLength(animator), tuning["weapon"]), tuning};
}

Weapon_A& RigWeapon(Object& mount, float length, const Json& tuning) {
    // Half the blade to either side of the mount. The detection points stop at its true ends,
    // while the trail may reach past them.
    const Vec3 tip{0, length / 2, 0};
    AddTrail(mount, length, tuning);

    auto& detection = mount.Add<Detection_Ray>();
    detection.start = RefTo(NewPoint("Hilt", mount, -tip));
    detection.stop = RefTo(NewPoint("Tip", mount, tip));
    // Rounded up, plus one for the far end: a length of 1 gives 1 / 0.19 = 5.3, so 6 gaps and 7
    // points, about 0.17 apart when evenly spread. A length of 0 still leaves one point.
    detection.detectionCount = static_cast<int>(std::ceil(length / kDetectionSpacing)) + 1;

    auto& weapon = mount.Add<Weapon_A>();
    // One clip of all its takes each, so that the mixer, which knows which take played last, picks another.
    weapon.audioClips = {
        .攻击音效 = {LoadClip(tuning["swing"].As<std::string>())},
        .击中音效 = {LoadClip(tuning.Get<std::string>("hit", "sound/impact/hit"))},
        .格挡音效 = {LoadClip("sound/impact/guard")},
        .破招音效 = {LoadClip("sound/impact/break")},
        .招架音效 = {LoadClip("sound/impact/parry")},
    };
    return weapon;
}

void AddAfterimageTemplate(const std::string& folder, LayerMask strikes) {
    const std::string& name = Resources::Load<Controller>(PathIn(folder, "controller"))->name;
    // The weapon's tuning is read once, at registration, and copied into the function with the
    // folder and the mask, so building an afterimage does not read that file again.
    const auto build = [folder, strikes, weapon = ReadTuning(folder)["weapon"]](Object& root) {
        BuildAfterimage(root, folder, strikes, weapon);
    };
    auto original = std::make_shared<Template>(fmt::format("{}_{}", Weapon_A::kAfterimagePrefix, name), build);
    // The loader hands out the same shared template at each call. It is found under "Phantom/" and
    // the controller's name, not the folder's, so renaming a controller changes the path.
    Resources::Add<Template>("Phantom/" + name, [original] { return original; });
}

}  // namespace thornveil
