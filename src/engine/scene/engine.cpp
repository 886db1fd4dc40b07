/*
 * Drives a run frame by frame, scaling real time to game time and paying that out in fixed physics
 * steps. Objects, phases and routines take their turns in the order written in `Frame`, which
 * later stages rely on. A scene change is only noted when asked for and happens at the start of
 * the next frame; doomed objects go at the end, after the last routines have been resumed.
 */
#include "engine/scene/engine.hpp"

#include <filesystem>

namespace thornveil {

namespace {

/// Keeps rounding from putting off a step that is exactly due.
constexpr double kStepSlackSeconds = 1e-7;

}  // namespace

std::string BakedAssetFolder() {
    // From /game/bin/app this gives /game/assets.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

Engine::Engine(EngineSettings settings) : settings_(std::move(settings)), random_(settings_.seed) {
    if (current_) throw Fault("There is one engine at a time");
    current_ = this;
    brokenAssetWatch_ = Log::Stream().Subscribe([this](const LogEntry& entry) {
        if (entry.brokenAsset) Quit(1);
    });
}

Engine::~Engine() {
    // Objects go first because their callbacks may still use the states, which then end newest
    // first.
    DestroyScene(true);
    scenes_.clear();
    while (!states_.empty()) {
        auto [kind, state] = std::move(states_.back());
        // Popped before it is destroyed, so a state that its destructor creates joins the list and
        // is ended by this loop too.
        states_.pop_back();
        state.reset();
        stateByKind_[kind] = nullptr;
    }
    current_ = nullptr;
}

void Engine::Frame(float realSeconds) {
    ++clock_.frameCount_;
    // A stall of 0.25 s counts as 0.1 s, which bounds the steps that one frame must catch up on.
    clock_.realFrameDelta_ = std::clamp(realSeconds, 0.0f, kLongestFrameSeconds);
    clock_.realNow_ += clock_.realFrameDelta_;
    // Emptied before the switch, so a `LoadScene` made while building is kept for the next frame.
    if (const auto index = std::exchange(nextScene_, std::nullopt)) SwitchScene(*index);
    world_.RunStarts();

    Raise(Phase::Input);
    // Worked out after the input phase, so a change of `timeScale` there already counts in this
    // frame.
    clock_.frameDelta_ = clock_.realFrameDelta_ * clock_.timeScale;
    clock_.now_ += clock_.frameDelta_;
    RunSteps();

    world_.RunUpdates();
    routines_.Resume(Beat::Frame);
    world_.RunLateUpdates();
    Raise(Phase::Present);
    Raise(Phase::Draw);
    routines_.Resume(Beat::EndOfFrame);
    world_.RunDestruction(clock_.now_, routines_);
}

void Engine::RunSteps() {
    // The remainder carries over: with steps of 0.02 s, a frame of 0.05 s runs two and leaves 0.01
    // s.
    unsteppedSeconds_ += clock_.frameDelta_;
    // Tested anew for each step, as a step may stop time. A scale of zero would divide by zero
    // below, and a step length of zero would never use up the time.
    while (clock_.timeScale > 0 && clock_.fixedDeltaTime > 0 &&
           unsteppedSeconds_ + kStepSlackSeconds >= clock_.fixedDeltaTime) {
        const float scale = clock_.timeScale;
        unsteppedSeconds_ -= clock_.fixedDeltaTime;
        RunStep();
        // A blow that slows or stops time does so for the rest of this frame too, however long frames are.
        unsteppedSeconds_ *= clock_.timeScale / scale;
    }
}

void Engine::RunStep() {
    clock_.stepDelta_ = clock_.fixedDeltaTime;
    // At half speed a step of 0.02 game seconds spans 0.04 real ones.
    clock_.realStepDelta_ = clock_.fixedDeltaTime / clock_.timeScale;
    clock_.inStep_ = true;
    world_.RunFixedUpdates();
    Raise(Phase::Animate);
    Raise(Phase::Physics);
    routines_.Resume(Beat::Step);
    clock_.inStep_ = false;
}

void Engine::Raise(Phase phase) {
    Guarded([&] { On(phase).Raise(); });
}

void Engine::AddScene(int index, std::function<void()> build) {
    scenes_[index] = std::move(build);
}

void Engine::LoadScene(int index) {
    // Checked here so that the later `at` in `SwitchScene` finds the scene.
    if (!scenes_.contains(index)) return Log::Error("There is no scene {}", index);
    nextScene_ = index;
}

void Engine::Quit(int exitCode) {
    // The highest code wins, so a plain quit cannot hide an earlier failure: 1 and then 0 stays 1.
    exitCode_ = std::max(exitCode, exitCode_.value_or(0));
}

void Engine::SwitchScene(int index) {
    DestroyScene(false);
    // Set before building, so the new scene's code already sees its own index.
    sceneIndex_ = index;
    Guarded([&] { world_.Build(scenes_.at(index)); });
}

void Engine::DestroyScene(bool everything) {
    // Again and again, because what is being destroyed may leave things behind.
    for (bool anyLeft = true; anyLeft;) {
        anyLeft = false;
        for (const auto& object : world_.All()) {
            // Only roots are judged, so a child's own `keptAcrossScenes` has no say here.
            if (object->Parent() || (object->keptAcrossScenes && !everything)) continue;
            world_.Doom(*object, 0);
            anyLeft = true;
        }
        if (everything) routines_.StopAll();
        world_.RunDestruction(clock_.now_, routines_);
    }
}

}  // namespace thornveil
