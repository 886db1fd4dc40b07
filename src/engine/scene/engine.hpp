#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/clock.hpp"
#include "engine/core/event.hpp"
#include "engine/core/fault.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/world.hpp"

namespace thornveil {

/// Where the engine's modules take their turn in a frame.
enum class Phase {
    Input,    ///< First in the frame.
    Animate,  ///< Every physics step, after `FixedUpdate`.
    Physics,  ///< Every physics step, after `Animate` and before the routines that wait for a step.
    Present,  ///< After `LateUpdate`: whatever moves only for the eye and the ear.
    Draw,     ///< Nothing listens here when there is no window.
};

/// The folder of baked assets that belongs to this executable.
std::string BakedAssetFolder();

struct EngineSettings {
    std::string assetFolder = BakedAssetFolder();
    std::string dataFolder;  ///< The per-user folder.
    std::uint64_t seed = 1;
};

/// One run of the game: its clock, objects, routines and services. It needs no window, and there is one at a time.
class Engine {
public:
    /// A longer frame is a stall, and counts as this long.
    static constexpr float kLongestFrameSeconds = 0.1f;

    explicit Engine(EngineSettings settings);
    ~Engine();
    static Engine& Current() { return *current_; }

    /// Plays one frame of `realSeconds`: input; physics steps; `Update`; routines; `LateUpdate`; drawing;
    /// end-of-frame routines; destruction.
    void Frame(float realSeconds);
    Event<>& On(Phase phase) { return phases_[static_cast<std::size_t>(phase)]; }

    void AddScene(int index, std::function<void()> build);
    /// Replaces the scene when the next frame begins.
    void LoadScene(int index);
    /// -1 before the first scene.
    int SceneIndex() const { return sceneIndex_; }

    /// Asks the loop to end. A broken asset asks too, with code 1.
    void Quit(int exitCode = 0);
    /// Set once a quit has been asked for.
    std::optional<int> ExitCode() const { return exitCode_; }

    int targetFrameRate = 60;  ///< The window's loop keeps to it.

    const EngineSettings& Settings() const { return settings_; }
    Clock& Time() { return clock_; }
    Random& Rng() { return random_; }
    World& Objects() { return world_; }
    Scheduler& Routines() { return routines_; }

    /// The run's one `T`, made on first use. Services and whatever lasts "for the run" live here instead of in a
    /// static, so that every run starts fresh. They outlive the objects, and end in reverse order.
    template <class T>
    T& State();

private:
    void RunSteps();
    void RunStep();
    void Raise(Phase phase);
    void SwitchScene(int index);
    void DestroyScene(bool everything);

    static inline Engine* current_ = nullptr;
    static inline std::size_t stateKindCount_ = 0;

    EngineSettings settings_;
    Clock clock_;
    Random random_;
    Scheduler routines_{clock_};
    World world_;
    std::array<Event<>, 5> phases_;
    double unsteppedSeconds_ = 0;

    std::map<int, std::function<void()>> scenes_;
    int sceneIndex_ = -1;
    std::optional<int> nextScene_;
    std::optional<int> exitCode_;
    Subscription brokenAssetWatch_;

    std::vector<void*> stateByKind_;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> states_;
};

template <class T>
T& Engine::State() {
    static const std::size_t kind = stateKindCount_++;
    if (kind >= stateByKind_.size()) stateByKind_.resize(kind + 1);
    if (!stateByKind_[kind]) {
        auto state = std::make_shared<T>();
        stateByKind_[kind] = state.get();
        states_.emplace_back(kind, std::move(state));
    }
    return *static_cast<T*>(stateByKind_[kind]);
}

template <class T>
T& RunState() {
    return Engine::Current().State<T>();
}

inline Clock& Time() {
    return Engine::Current().Time();
}
/// The one generator that the rules draw from.
inline Random& Rng() {
    return Engine::Current().Rng();
}

/// Starts a routine that belongs to no object: deactivation and scene changes do not stop it.
inline RoutineHandle StartDetached(Routine routine) {
    return Engine::Current().Routines().Start(std::move(routine));
}

}  // namespace thornveil
