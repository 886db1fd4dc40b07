/*
 * Plays a controller's states as a stack of layers, each with its own clock, and mixes their clips
 * into one pose. Advance cuts its time into slices; each slice runs the clocks, drops hidden
 * layers, raises the events that are due and then tries the top state's transitions. Sample reads
 * the same stack from the bottom up. The stack is never empty once the constructor has entered the
 * start state, so the methods use its front and back unchecked.
 */
#include "engine/animation/state_machine.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace thornveil {
namespace {

/// Normalised times this close count as equal, so that rounding never skips an event or delays a transition.
constexpr double kTolerance = 1e-6;

/// Seconds that an empty slot, or a clip that is a single pose, is taken to last.
constexpr float kStillLength = 1;

// The result is above 0, so a state's length can be divided by.
float LengthOf(const Clip* clip) {
    return clip && clip->length > 0 ? clip->length : kStillLength;
}

}  // namespace

StateMachine::StateMachine(std::shared_ptr<const Model> model, std::shared_ptr<const Controller> controller)
    : model_(std::move(model)), controller_(std::move(controller)) {
    controller_->CheckClips(*model_);
    for (const auto& parameter : controller_->parameters) parameters.push_back(parameter.initial);
    for (const auto& source : controller_->sources) {
        clips_.push_back(source.isSlot ? nullptr : model_->FindClip(source.name));
    }
    // Comes after the parameters are filled, because Enter reads the blend parameter.
    Enter(controller_->start, 0, {});
}

void StateMachine::Enter(size_t state, float fadeSeconds, Entry entry) {
    ++entries_;
    if (fadeSeconds <= 0) layers_.clear();
    if (IsFading() && layers_.back().fadeElapsed == 0) layers_.pop_back();  // It never showed.

    // Layer clocks count passes, not seconds: an entry 0.5 seconds into a state of 2 seconds
    // becomes 0.25.
    const double time = entry.inSeconds ? entry.time / ClipLength(state) : entry.time;
    if (!layers_.empty()) layers_.back().held = true;
    // The cursor starts a hair early, so that an event exactly at the entry point is still raised.
    layers_.push_back({.state = state,
                       .time = time,
                       .fadeSeconds = fadeSeconds,
                       .cursor = {time - kTolerance},
                       .blend = BlendOf(state)});
}

void StateMachine::Advance(float seconds, const std::function<void(int)>& raise) {
    // A long step is cut where a transition opens, so that the state is left where it would be in short steps.
    while (seconds > 0) {
        const float slice = std::min(seconds, SecondsUntilTransitionOpens());
        seconds -= slice;
        RunClocks(slice);

        // Counting entries also notices a handler that enters the same state again, which
        // comparing states would miss.
        const unsigned entries = entries_;
        while (const auto id = TakeDueEvent()) {
            raise(*id);
            if (entries != entries_) return;  // The handler chose a state, which starts with the next step.
        }
        // Follows the events, so that those passed in this slice are raised before their state is
        // left. The seconds that remain go to the new state.
        TakeTransition();
    }
}

float StateMachine::SecondsUntilTransitionOpens() const {
    const Layer& top = layers_.back();
    float seconds = std::numeric_limits<float>::infinity();
    for (const auto& transition : controller_->states[top.state].transitions) {
        const double ahead = transition.opens - top.time;
        // Transitions that are already open are passed over, or Advance would get slices of 0
        // seconds and never finish. At 0.5 passes a second, a state at 0.5 reaches a transition
        // that opens at 0.9 after 0.8 seconds. At speed 0 the division gives infinity, which cuts
        // nothing.
        if (ahead > kTolerance) seconds = std::min(seconds, static_cast<float>(ahead) / PassesPerSecond(top.state));
    }
    return seconds;
}

void StateMachine::RunClocks(float seconds) {
    size_t hidden = 0;
    for (size_t i = 0; i < layers_.size(); ++i) {
        Layer& layer = layers_[i];
        layer.time += static_cast<double>(seconds) * PassesPerSecond(layer.state);
        layer.fadeElapsed += seconds;
        // Ends as the highest layer whose fade is complete; the layers below it are erased.
        if (layer.fadeElapsed + kTolerance >= layer.fadeSeconds) hidden = i;
    }
    layers_.erase(layers_.begin(), layers_.begin() + static_cast<std::ptrdiff_t>(hidden));
    layers_.back().blend = BlendOf(layers_.back().state);
}

// Returns one event a call and moves the cursor past it. Take a looping clip of 1 second with one
// event at 0.25, the cursor at 0.9 and the clock at 1.3: pass 0 puts the event at 0.25, which is
// behind the cursor, and pass 1 puts it at 1.25, which is returned. The events must be stored in
// order of time, or an earlier one found late would count as raised.
std::optional<int> StateMachine::TakeDueEvent() {
    Layer& top = layers_.back();
    const Mix mix = MixOf(top.state);
    // Only the heavier clip of a mix raises events; on a tie it is the first.
    const Clip* clip = mix[mix[1].weight > mix[0].weight ? 1 : 0].clip;
    const double now = top.time + kTolerance;

    if (clip && !clip->events.empty()) {
        // An event at the very end of a loop belongs to the pass before the one the cursor is in.
        const int firstPass = clip->loop ? std::max(0, static_cast<int>(top.cursor.time) - 1) : 0;
        const int lastPass = clip->loop ? static_cast<int>(now) : 0;
        for (int pass = firstPass; pass <= lastPass; ++pass) {
            for (size_t i = 0; i < clip->events.size(); ++i) {
                const double time = pass + static_cast<double>(clip->events[i].time / LengthOf(clip));
                // Counts on through the passes, to tell apart events that fall on the same time.
                // With events at the start and the end of a loop, the end of pass 0 and the start
                // of pass 1 are both at 1.0, but have the indices 1 and 2.
                const size_t index = static_cast<size_t>(pass) * clip->events.size() + i;
                const bool raised = time < top.cursor.time || (time == top.cursor.time && index < top.cursor.index);
                if (raised || time > now) continue;
                top.cursor = {time, index + 1};
                return clip->events[i].id;
            }
        }
    }
    // The highest index marks everything up to now as raised, including an event at exactly this
    // time.
    top.cursor = {now, std::numeric_limits<size_t>::max()};
    return std::nullopt;
}

void StateMachine::TakeTransition() {
    const Layer& top = layers_.back();
    const auto holds = [this](const auto& condition) { return condition.Holds(parameters[condition.parameter]); };
    for (const auto& transition : controller_->states[top.state].transitions) {
        // The clock does not wrap in a loop, so a window from 0.9 to 1 is open in the first pass
        // only.
        if (top.time + kTolerance < transition.opens) continue;
        if (transition.closes && top.time > *transition.closes) continue;
        if (!std::ranges::all_of(transition.conditions, holds)) continue;
        // Enter changes layers_, so `top` must not be read after this call.
        Enter(transition.target, transition.fade, Entry::Normalised(transition.entry));
        return;
    }
}

float StateMachine::BlendOf(size_t state) const {
    const auto& definition = controller_->states[state];
    return definition.blendParameter ? parameters[*definition.blendParameter] : 0;
}

StateMachine::Mix StateMachine::MixOf(size_t state) const {
    return MixOf(state, BlendOf(state));
}

StateMachine::Mix StateMachine::MixOf(size_t state, float value) const {
    const auto& points = controller_->states[state].points;

    // The points must be sorted and there must be at least one. The search finds the first point
    // strictly above the value, so the divisor below is never 0, even where points coincide. With
    // points at 0 and 2, a value of 0.5 gives the weights 0.75 and 0.25.
    const auto above = std::ranges::upper_bound(points, value, {}, &Controller::BlendPoint::at);
    if (above == points.begin()) return {{{clips_[points.front().source], 1}}};
    if (above == points.end()) return {{{clips_[points.back().source], 1}}};
    const auto below = above - 1;
    const float weight = (value - below->at) / (above->at - below->at);
    return {{{clips_[below->source], 1 - weight}, {clips_[above->source], weight}}};
}

float StateMachine::ClipLength(size_t state) const {
    const Mix mix = MixOf(state);
    // Both clips share one normalised clock, so the pass length is blended as well: 1 second at
    // 0.75 and 2 seconds at 0.25 make 1.25.
    return LengthOf(mix[0].clip) * mix[0].weight + LengthOf(mix[1].clip) * mix[1].weight;
}

float StateMachine::PassesPerSecond(size_t state) const {
    const auto& definition = controller_->states[state];
    const float factor = definition.speedParameter ? parameters[*definition.speedParameter] : 1;
    // A negative speed counts as 0, so a state can stand still but not run backwards.
    return std::max(0.0f, definition.speed * factor) / ClipLength(state);
}

StateInfo StateMachine::Describe(const Layer& layer) const {
    const auto& state = controller_->states[layer.state];
    return {state.name, state.tag, state.nameHash, static_cast<float>(layer.time), 1 / PassesPerSecond(layer.state)};
}

std::vector<WeightedClip> StateMachine::NextClips() const {
    return IsFading() ? ClipsOf(layers_.back()) : std::vector<WeightedClip>{};
}

std::vector<WeightedClip> StateMachine::ClipsOf(const Layer& layer) const {
    std::vector<WeightedClip> clips;
    for (const auto& part : MixOf(layer.state)) {
        if (part.clip && part.weight > 0) clips.push_back(part);
    }
    return clips;
}

void StateMachine::Sample(Pose& pose) {
    SampleLayer(layers_.front(), pose);
    for (size_t i = 1; i < layers_.size(); ++i) {
        SampleLayer(layers_[i], layerPose_);
        // The divisor is above 0, since entering with no fade clears the stack and leaves that
        // layer at the bottom.
        BlendInto(pose, layerPose_, layers_[i].fadeElapsed / layers_[i].fadeSeconds);
    }
}

void StateMachine::SampleLayer(const Layer& layer, Pose& pose) {
    const auto sample = [&](const Clip* clip, Pose& into) {
        model_->ResetToRest(into);
        // An empty slot shows the rest pose.
        if (!clip) return;
        const double time = clip->loop ? layer.time - std::floor(layer.time) : layer.time;
        clip->Sample(static_cast<float>(time) * clip->length, into);
    };
    const Mix mix = MixOf(layer.state, layer.held ? layer.blend : BlendOf(layer.state));
    sample(mix[0].clip, pose);
    if (mix[1].weight == 0) return;
    // Needs a buffer of its own, because `pose` may be layerPose_ here.
    sample(mix[1].clip, clipPose_);
    BlendInto(pose, clipPose_, mix[1].weight);
}

}  // namespace thornveil
