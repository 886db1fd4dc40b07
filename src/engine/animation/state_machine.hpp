#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/controller.hpp"
#include "engine/animation/model.hpp"
#include "engine/animation/state_info.hpp"

namespace thornveil {

/// One model playing one controller: the clocks, fades and events behind an Animator, with no scene around them.
///
/// Every state in play is a layer. A cross-fade lays its state on top and fades it in; a layer that has faded in
/// fully hides those below, which are dropped. So a fade can be interrupted at any moment without a jump in the pose.
/// The bottom layer is the current state. The top one alone raises events and takes transitions.
class StateMachine {
public:
    /// Throws AssetError when the model lacks one of the controller's clips.
    StateMachine(std::shared_ptr<const Model> model, std::shared_ptr<const Controller> controller);

    /// By the controller's order.
    std::vector<float> parameters;

    const Controller& Definition() const { return *controller_; }
    void FillSlot(size_t slot, const Clip* clip) { clips_[slot] = clip; }

    /// A fade of 0 makes the state current at once.
    void Enter(size_t state, float fadeSeconds, Entry entry);

    /// `raise` gets each clip event that is passed, and may call Enter and Advance.
    void Advance(float seconds, const std::function<void(int)>& raise);

    bool IsFading() const { return layers_.size() > 1; }
    StateInfo Current() const { return Describe(layers_.front()); }
    StateInfo Next() const { return IsFading() ? Describe(layers_.back()) : StateInfo{}; }
    std::vector<WeightedClip> CurrentClips() const { return ClipsOf(layers_.front()); }
    std::vector<WeightedClip> NextClips() const;

    /// Seconds that a pass of the state takes at speed 1.
    float ClipLength(size_t state) const;

    void Sample(Pose& pose);

private:
    /// The first event not yet raised: none before `time`, and of those at `time` none before `index`.
    struct EventCursor {
        double time = 0;
        size_t index = 0;
    };

    struct Layer {
        size_t state = 0;
        double time = 0;  ///< Normalised. A double, so that an hour of idling still counts single steps.
        float fadeElapsed = 0;
        float fadeSeconds = 0;
        EventCursor cursor;
        /// The blend parameter as it stood at the last step that this state led, or when it was entered. Once a later
        /// state is entered it is held there: a state that fades out keeps the look it had, rather than jumping to
        /// another mix of its clips when the parameter is changed for the state that follows, even the same one.
        float blend = 0;
        bool held = false;
    };

    /// The one or two clips of a state, at the present value of its blend parameter. An empty slot gives no clip.
    using Mix = std::array<WeightedClip, 2>;

    Mix MixOf(size_t state) const;
    Mix MixOf(size_t state, float value) const;
    /// The present value of the state's blend parameter.
    float BlendOf(size_t state) const;
    float PassesPerSecond(size_t state) const;
    StateInfo Describe(const Layer& layer) const;
    std::vector<WeightedClip> ClipsOf(const Layer& layer) const;

    float SecondsUntilTransitionOpens() const;
    void RunClocks(float seconds);
    std::optional<int> TakeDueEvent();
    void TakeTransition();
    void SampleLayer(const Layer& layer, Pose& pose);

    std::shared_ptr<const Model> model_;
    std::shared_ptr<const Controller> controller_;
    std::vector<const Clip*> clips_;  ///< One for each of the controller's sources.
    std::vector<Layer> layers_;
    unsigned entries_ = 0;  ///< Counts calls of Enter, to notice one made by an event handler.
    Pose layerPose_;
    Pose clipPose_;
};

}  // namespace thornveil
