/*
 * Drives a state machine from the engine's animate phase and puts its pose on a rig only when the
 * bones are read. Calls that move time or change the state, a parameter or a slot just mark the
 * pose as stale; the rig's object then calls `ApplyPose`, which samples the machine and adds the
 * foot goals on top. Foot goals last from one `LateUpdate` to the next. Names are looked up
 * through `Known`, which logs a miss so that the caller can simply give up.
 */
#include "engine/animation/animator.hpp"

#include "engine/core/roster.hpp"
#include "engine/scene/resources.hpp"

namespace thornveil {
namespace {

/// Steps every animator that is switched on.
struct AnimatorRoster {
    Roster<Animator> animators;
    // Declared after `animators`, so it is made once the list exists and goes before the list
    // does.
    Subscription stepping = Engine::Current().On(Phase::Animate).Subscribe([this] {
        animators.ForEach([](Animator& animator) {
            if (animator.IsLive()) animator.Advance(Time().DeltaTime());
        });
    });
};

}  // namespace

Animator::Animator(Rig& rig, std::shared_ptr<const Controller> controller)
    : rig_(rig), posed_(rig.Owner()), machine_(rig.GetModel(), std::move(controller)) {
    rig.Owner().SetPoser(this);
    // Makes the first read of a bone work out the controller's start state instead of the model's
    // resting bones.
    rig.Owner().InvalidatePose();
}

Animator::~Animator() {
    // An object that goes with it reads as gone here, and nothing reads its bones again.
    if (Object* posed = posed_.Get()) posed->SetPoser(nullptr);
}

void Animator::Awake() {
    // Only from here on does the roster step it; before that, time passes only through calls to
    // `Advance`.
    RunState<AnimatorRoster>().animators.Add(*this);
}

void Animator::CrossFade(std::string_view state, float seconds, Entry entry) {
    const auto index = Known(machine_.Definition().FindState(state), "state", state);
    if (!index) return;
    machine_.Enter(*index, seconds, entry);
    Owner().InvalidatePose();
}

void Animator::CrossFadeByFraction(std::string_view state, float fraction, Entry entry) {
    const auto index = Known(machine_.Definition().FindState(state), "state", state);
    // A fraction of 0.25 on a clip of 2 seconds gives a fade of 0.5 seconds. An unknown state is
    // logged once, since `CrossFade` is then not reached.
    if (index) CrossFade(state, fraction * machine_.ClipLength(*index), entry);
}

void Animator::Advance(float seconds) {
    // A speed of 0 freezes the clocks and keeps the pose, and a negative one does not play
    // backwards.
    if (seconds * speed <= 0) return;
    machine_.Advance(seconds * speed, [this](int id) {
        // An event comes in the middle of a step, and its handler may ask for a bone, so the pose
        // must be stale already. The call after the step covers the time that passes after the
        // last event.
        Owner().InvalidatePose();
        Guarded([&] { clipEvent.Raise(id); });
    });
    Owner().InvalidatePose();
}

void Animator::SetFloat(std::string_view parameter, float value) {
    const auto index = Known(machine_.Definition().FindParameter(parameter), "parameter", parameter);
    // The new value is stored in any case, but the pose goes stale only if it differs from the old
    // one, so setting the same value every frame costs no new pose.
    if (index && std::exchange(machine_.parameters[*index], value) != value) Owner().InvalidatePose();
}

float Animator::GetFloat(std::string_view parameter) const {
    const auto index = Known(machine_.Definition().FindParameter(parameter), "parameter", parameter);
    return index ? machine_.parameters[*index] : 0;
}

void Animator::SetOverride(std::string_view slot, std::string_view clip) {
    const auto index = Known(machine_.Definition().FindSlot(slot), "slot", slot);
    if (!index) return;
    const Clip* found = FindClip(clip);
    if (!found) return Log::Error("The model of \"{}\" has no clip \"{}\"", ControllerName(), clip);
    machine_.FillSlot(*index, found);
    Owner().InvalidatePose();
}

void Animator::LateUpdate() {
    // Clears the goals of the last frame before the pass, so that its handlers measure from the
    // animated legs and not from feet already moved. A foot that gets no new goal falls back to
    // its animation.
    if (std::ranges::any_of(std::exchange(footGoals_, {}), &FootGoal::IsSet)) Owner().InvalidatePose();
    footPass.Raise();
    if (std::ranges::any_of(footGoals_, &FootGoal::IsSet)) Owner().InvalidatePose();
}

void Animator::PlaceFoot(Side side, Vec3 position, float weight) {
    // With the foot at height 0.1, a target at 0.3 and a weight of 0.5, the shift is 0.1 upwards.
    footGoals_[static_cast<size_t>(side)].shift = (position - FootBone(side).Position()) * weight;
}

void Animator::TurnFoot(Side side, Quat turn, float weight) {
    footGoals_[static_cast<size_t>(side)].turn = BlendRotations(kNoRotation, turn, weight);
}

void Animator::ApplyPose() {
    machine_.Sample(pose_);
    // The goals adjust bones that are already placed, so the whole pose has to be on the rig
    // before them.
    rig_->Apply(pose_);
    for (const Side side : {Side::Left, Side::Right}) {
        const FootGoal& goal = footGoals_[static_cast<size_t>(side)];
        if (goal.IsSet()) goal.ApplyTo(FootBone(side));
    }
}

std::optional<size_t> Animator::Known(std::optional<size_t> index, std::string_view kind, std::string_view name) const {
    if (!index) Log::Error("The controller \"{}\" has no {} \"{}\"", ControllerName(), kind, name);
    return index;
}

Object& Animator::RequireBone(std::string_view name) const {
    if (Object* bone = Bone(name)) return *bone;
    throw Fault(fmt::format("The model of \"{}\" has no bone \"{}\"", ControllerName(), name));
}

Object& Animator::FootBone(Side side) const {
    return RequireBone(side == Side::Left ? "LeftFoot" : "RightFoot");
}

Animator& BuildAnimatedModel(Object& parent, std::string_view modelPath, std::string_view controllerPath) {
    Rig& rig = BuildModel(parent, Resources::Load<Model>(modelPath));
    return rig.Owner().Add<Animator>(rig, Resources::Load<Controller>(controllerPath));
}

}  // namespace thornveil
