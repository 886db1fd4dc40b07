/*
 * Sets out a rock, a log, a switch and a plate, with one HUD button that acts on the props. Enter
 * and Exit keep track of the props within reach and those on the plate; LateUpdate reads both to
 * light the plate and choose the button's target, and moves what is carried. A press goes to Use,
 * which lifts, throws or pulls. Use does not set carried_ itself: the load's own lift event does.
 */
#include "content/scenes/test_scene/prop_yard.hpp"

#include "content/ui/kit.hpp"
#include "game/data/settings_registry.hpp"
#include "game/hero/main.hpp"

namespace thornveil {

namespace {

constexpr float kPixelsPerUnit = 200;
constexpr float kReach = 0.9f;  // on each side of a prop
constexpr float kFallHeight = 5;
constexpr float kPlateX = 4.5f;
const Vec2 kPlateSize{2.2f, 0.4f};
const Vec3 kOverhead{0, 2.03f, 0};  // On his fists, in the hero's carrying pose.
const Vec2 kToss{5, 3};

SpriteRenderer& Show(Object& object, std::string_view picture) {
    Sprite sprite = Sprite::FromFile("art/props/" + std::string(picture));
    sprite.pivot = kit::kBottom;
    sprite.pixelsPerUnit = kPixelsPerUnit;
    auto& renderer = object.Add<SpriteRenderer>(sprite);
    renderer.sortingOrder = -1;
    return renderer;
}

/// A box that stands on its object.
BoxCollider& AddBox(Object& object, Vec2 size, bool isTrigger) {
    auto& box = object.Add<BoxCollider>();
    box.size = size;
    box.offset = {0, size.y / 2};
    box.isTrigger = isTrigger;
    return box;
}

}  // namespace

void PropYard::Start() {
    AddLoad("Rock", "rock", 0, {1.0f, 0.7f});
    AddLoad("Log", "log", -5, {1.7f, 0.5f});
    AddProp("Switch", "switch", 7.5f, {0.6f, 1}).lift(true);  // Fixed in place, and in nobody's way.
    AddPlate();
    AddButton();
}

SceneObject& PropYard::AddProp(const std::string& name, std::string_view picture, float x, Vec2 size) {
    Object& object = NewObject(name, Owner());
    object.SetLocalPosition({x, 0, 0});
    Show(object, picture);
    auto& body = object.Add<Body>();
    body.mass = 60;
    body.drag = 3;
    body.gravityScale = 4;
    AddBox(object, size, false);

    // The zone is a child of the prop, so that `Parent()` in Enter and Exit leads back to it. It
    // adds 0.9 on each side: the rock's width of 1 becomes 2.8.
    Object& reach = NewObject("Reach", object);
    AddBox(reach, size + Vec2(2 * kReach, 0), true);
    reach.Add<ColliderEvent>()._player = true;
    return object.Add<SceneObject>();
}

void PropYard::AddLoad(const std::string& name, std::string_view picture, float x, Vec2 size) {
    SceneObject& load = AddProp(name, picture, x, size);
    // Kept for the switch, which sends the rock back to (0, 5) and the log to (-5, 5).
    loads_.emplace_back(load, Vec2(x, kFallHeight));
    load.lift_It.Subscribe(*this, [this](SceneObject& prop, bool lifted) {
        carried_ = lifted ? RefTo(prop) : nullptr;
        Main::GetCombat()._animator->SetBool("Carrying", lifted);
        onPlate_.erase(prop.id);  // The plate does not report what is lifted off it.
    });

    auto& voice = load.Owner().Add<AudioSource>();
    SettingsRegistry::BindingEffectVol(voice);
    load.collisionEvent.Subscribe(voice, [&voice](SceneObject&, const Collision&, bool began) {
        if (began) voice.PlayOneShot(LoadClip("sound/enemy/stomp"));
    });

    Object& underside = NewObject("Underside", load.Owner());
    // AddBox would stand the box on the prop's foot; a zero offset centres it there, from 0.1
    // below to 0.1 above, so that it reaches into the floor.
    AddBox(underside, {size.x / 2, 0.2f}, true).offset = {0, 0};
    auto& sensor = underside.Add<TerrainDetection>();
    sensor.Tags = "Floor";
    sensor.Target = RefTo(*this);
}

void PropYard::AddPlate() {
    Object& plate = NewObject("Plate", Owner());
    plate.SetLocalPosition({kPlateX, -0.14f, 0.3f});
    Show(plate, "plate");
    AddBox(plate, kPlateSize, true);
    plate.Add<ScenePropsDetection>();
    light_ = RefTo(Show(NewObject("Light", plate), "plate_light"));
}

void PropYard::AddButton() {
    using namespace kit;
    // The button hangs on the HUD and not under the exhibit, so it takes Adopt to remove it on
    // closing.
    Object& object = Box(Hud::Current()->Owner(), "Use", At(kBottom, {0, 70}, {340, kTouchSize})).Owner();
    object.Add<Image>(Art("button"));
    Label(object, "", Fill(), 42, kGold);
    button_ = RefTo(Owner().Require<Exhibit>().Adopt(object).Add<ScenePropsButton>());
    button_->Initialization(
        [this](Object* prop) {
            if (prop) Use(prop->Require<SceneObject>());
        },
        nullptr);
}

// A zone about a prop names itself as `baseObject`; the plate names nothing.

void PropYard::Enter(SceneObject* target, Object* baseObject, const std::string& /*tag*/) {
    if (baseObject) {
        // The newest goes last, and LateUpdate takes the last, so where zones overlap the prop
        // reached most recently is chosen.
        inReach_.push_back(RefTo(baseObject->Parent()));
    } else {
        onPlate_.insert(target->id);
    }
}

void PropYard::Exit(SceneObject* target, Object* baseObject, const std::string& /*tag*/) {
    if (baseObject) {
        std::erase_if(inReach_, [&](const Ref<Object>& prop) { return prop.Get() == baseObject->Parent(); });
    } else {
        onPlate_.erase(target->id);
    }
}

void PropYard::Enter(Collider& /*terrain*/, Trigger_Direction /*side*/) {
    Main_Camera::Shake({0, -0.6f}, shakeMode::Hit);
}

void PropYard::LateUpdate() {
    if (carried_) carried_->Owner().SetPosition(Main::Position() + kOverhead);
    light_->SetEnabled(!onPlate_.empty());

    // What is carried comes before what is in reach, so with a load in his hands the hero is
    // offered the throw and not the switch.
    Object* prop = carried_ ? &carried_->Owner() : inReach_.empty() ? nullptr : inReach_.back().Get();
    button_->data = RefTo(prop);
    button_->Owner().SetActive(prop != nullptr);
    if (!prop) return;
    const bool isSwitch = prop->Require<SceneObject>().interactiveType == InteractiveType::Switch;
    button_->Owner().RequireInChildren<Text>().text = isSwitch ? "Pull" : carried_ ? "Throw" : "Lift";
}

void PropYard::OnDestroy() {
    // The yard may close while a load is carried, so the pose is reset here. The hub and its
    // combat are checked first, as either may be gone by then.
    if (Main::_main() && Main::_main()->combat) Main::GetCombat()._animator->SetBool("Carrying", false);
}

void PropYard::Use(SceneObject& prop) {
    // This test comes first: the switch has been lifted since Start, so the next one would let it
    // through to be thrown.
    if (prop.interactiveType == InteractiveType::Switch) return ThrowSwitch(prop.Owner());
    if (!prop.lift()) return prop.lift(true);
    prop.LgnoreCollisions(*Main::GetInput()._collider, true);
    // Only the sideways part turns with the hero: a facing sign of -1 gives (-5, 3).
    prop._rigidbody->SetVelocity(kToss * Vec2(Main::GetCombat().FacingSign(), 1));
}

void PropYard::ThrowSwitch(Object& lever) {
    Hud::PlayUiTight();
    // Each pull mirrors the lever, so a second pull brings it back.
    lever.SetLocalScale(lever.LocalScale() * Vec3(-1, 1, 1));
    for (const auto& [load, place] : loads_) {
        load->_rigidbody->SetPosition(place);
        // Without this a load would keep the speed it had and not fall from rest.
        load->_rigidbody->SetVelocity({0, 0});
    }
}

}  // namespace thornveil
