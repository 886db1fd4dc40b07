/*
 * Plays the game one fixed frame at a time and feeds it input events. Time passes through Frame,
 * which Run, RunUntil and the input helpers call; Press merely queues an event for a later frame.
 * The steps from ReachTitle to DismissResult are clicks joined with waits, and expect the screen
 * that the step before them leaves.
 */
#include "playtest/session.hpp"

#include "content/content.hpp"
#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/pointers.hpp"
#include "game/data/save_file.hpp"
#include "game/startup/game_start.hpp"
#include "game/startup/start_class.hpp"

namespace thornveil::playtest {

namespace {

constexpr float kPatienceSeconds = 30;

}  // namespace

// The member order matters: errors are being counted, and the temporary folder exists, before the
// engine starts.
Session::Session(const SessionSettings& settings)
    : counting_(Log::Stream().Subscribe([this](const LogEntry& entry) { errors_ += entry.IsError() ? 1 : 0; })),
      engine_(
          {.dataFolder = settings.dataFolder.empty() ? temporary_.Path() : settings.dataFolder, .seed = settings.seed}),
      frameSeconds_(1 / settings.framesPerSecond) {
    GameData saved{.LevelIndex = static_cast<std::uint8_t>(settings.unlocked)};
    saved.setingData.volume_Music = settings.musicVolume;
    saved.setingData.volume_Sound = settings.soundVolume;
    // A slider off its default is enough to write the save, even with nothing unlocked. It has to
    // be written before the first scene loads.
    if (settings.unlocked > 0 || saved.setingData != SetingData{}) Extend_A::SaveGameData(saved);
    if (settings.sound) RunState<Audio>().output = settings.sound();
    RegisterContent(engine_);
    engine_.LoadScene(0);
    Frame();
}

void Session::Frame() {
    engine_.Frame(frameSeconds_);
    framePlayed.Raise();
}

void Session::Run(float realSeconds) {
    // Rounded to whole frames: 0.2 s at 60 frames per second is 12, and less than half a frame
    // plays none.
    for (long frames = std::lround(realSeconds / frameSeconds_); frames > 0; --frames) Frame();
}

bool Session::RunUntil(const std::function<bool()>& done, float seconds) {
    // The condition is tested ahead of the deadline, so one that holds at once costs no frame, and
    // one met by the last frame still counts.
    for (const double deadline = Time().RealNow() + seconds; !done(); Frame()) {
        if (Time().RealNow() >= deadline) return false;
    }
    return true;
}

void Session::Press(KeyCode key, bool down) {
    Input::Current().Push(KeyEvent{key, down});
}

void Session::Tap(KeyCode key, float seconds) {
    Press(key);
    Run(seconds);
    Release(key);
    Frame();
}

void Session::Enter(const std::string& line) {
    Input::Current().Push(TextEvent{line});
    Tap(KeyCode::Enter);
}

void Session::Click(std::string_view control) {
    std::optional<Vec2> place;
    if (!RunUntil([&] { return (place = Pointers::Locate(control)).has_value(); }, kPatienceSeconds)) {
        throw Fault(fmt::format("\"{}\" never became pressable", control));
    }
    // Down and up go in separate frames, both at the place found above.
    for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
        Input::Current().Push(PointerEvent{kMousePointer, phase, place.value_or(Vec2(0))});
        Frame();
    }
}

void Session::ReachTitle() {
    if (!StartClass::HasConsent()) Click("Accept");
    if (!RunUntil([this] { return engine_.SceneIndex() == GameStart::kGameScene; }, kPatienceSeconds)) {
        throw Fault("The title never came");
    }
}

void Session::ReachChoiceScreen() {
    ReachTitle();
    Click("Start");
    Run(0.2f);
}

void Session::ChooseOpponent(int index) {
    if (!Training().enemy_Selectors.enabled) Click("Opponents");
    Click(fmt::format("Option {}", index));
    Run(0.2f);
}

void Session::StartFight() {
    Click("Fight");
    RunUntil([] { return !Training().countObject->Owner().IsActive(); });
}

void Session::DismissResult() {
    Click("Result");
    RunUntil([] { return !Training().IsRunning(); });
    Run(0.2f);
}

UI_Training& Session::Training() {
    // The cast is to a reference, so another kind of mode throws std::bad_cast.
    return dynamic_cast<UI_Training&>(*Main_Canvas::_main()->_training);
}

}  // namespace thornveil::playtest
