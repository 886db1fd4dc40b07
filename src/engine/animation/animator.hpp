#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/foot_goal.hpp"
#include "engine/animation/rig.hpp"
#include "engine/animation/state_machine.hpp"
#include "engine/core/event.hpp"

namespace thornveil {

/// Plays a controller on a model, one physics step at a time, so that a blow lands the same at any frame rate.
///
/// A step only moves clocks; the pose is worked out when someone asks where a bone is. Every call works on a
/// switched-off or inactive animator too. A state, parameter, slot or clip that does not exist is logged as an error.
class Animator : public Component, public IPoser {
public:
    enum class Side { Left, Right };

    /// Add it to the rig's object. Throws AssetError when the model lacks one of the controller's clips.
    Animator(Rig& rig, std::shared_ptr<const Controller> controller);
    /// Takes the bones back, whether it ever woke or not.
    ~Animator() override;

    /// Scales all of its time, fades included.
    float speed = 1;

    /// Raised once a pass for each event from the entry time on, at any speed or step size; never by a state that is
    /// being left, and in a blend by the heaviest clip only. A handler may change the state or call `Advance`.
    Event<int> clipEvent;

    /// Raised late in each frame with the legs as animated, for whoever calls `PlaceFoot` and `TurnFoot`.
    Event<> footPass;

    /// The state is current on return. Like a cross-fade, this raises no event before time next passes.
    void Play(std::string_view state, Entry entry = {}) { CrossFade(state, 0, entry); }
    /// Until the fade ends, the old state stays `Current` and the new one is `Next`. Both may be the same state.
    void CrossFade(std::string_view state, float seconds, Entry entry = {});
    /// The fade lasts `fraction` of the new state's clip.
    void CrossFadeByFraction(std::string_view state, float fraction, Entry entry = {});
    /// Steps by hand.
    void Advance(float seconds);

    StateInfo Current() const { return machine_.Current(); }
    /// Empty while no fade runs.
    StateInfo Next() const { return machine_.Next(); }
    bool IsInTransition() const { return machine_.IsFading(); }
    /// The one or two clips that have any weight, in the order of the state's blend.
    std::vector<WeightedClip> CurrentClips() const { return machine_.CurrentClips(); }
    std::vector<WeightedClip> NextClips() const { return machine_.NextClips(); }

    void SetFloat(std::string_view parameter, float value);
    void SetInt(std::string_view parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    float GetFloat(std::string_view parameter) const;
    int GetInt(std::string_view parameter) const { return static_cast<int>(GetFloat(parameter)); }

    /// Puts this model's clip of that name into a slot. By name, so that one move can be asked of any model.
    void SetOverride(std::string_view slot, std::string_view clip);

    const std::string& ControllerName() const { return machine_.Definition().name; }
    /// Null when the model has no such clip.
    const Clip* FindClip(std::string_view name) const { return rig_->GetModel()->FindClip(name); }
    /// Null when the model has no such bone.
    Object* Bone(std::string_view name) const { return rig_->Bone(name); }
    /// For a bone that the caller cannot do without: a miss is a `Fault` naming the model and the bone.
    Object& RequireBone(std::string_view name) const;

    /// During the foot pass: draws a foot `weight` of the way to a point in the world, until the next pass.
    void PlaceFoot(Side side, Vec3 position, float weight);
    /// During the foot pass: adds `weight` of a turn in the world to a foot's animated rotation.
    void TurnFoot(Side side, Quat turn, float weight);

    void Awake() override;
    void LateUpdate() override;

private:
    void ApplyPose() override;
    std::optional<size_t> Known(std::optional<size_t> index, std::string_view kind, std::string_view name) const;
    Object& FootBone(Side side) const;

    Ref<Rig> rig_;
    Ref<Object> posed_;  ///< The rig's object, which calls back here for its pose.
    StateMachine machine_;
    Pose pose_;
    std::array<FootGoal, 2> footGoals_;
};

/// `BuildModel` with an Animator on it, from the resources at the two paths.
Animator& BuildAnimatedModel(Object& parent, std::string_view modelPath, std::string_view controllerPath);

}  // namespace thornveil
