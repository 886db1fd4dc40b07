#pragma once

#include "engine/audio/audio_output.hpp"
#include "engine/core/temp_folder.hpp"
#include "engine/input/device_event.hpp"
#include "game/data/game_data.hpp"
#include "game/hero/main.hpp"
#include "game/modes/ui_training.hpp"

namespace thornveil::playtest {

struct SessionSettings {
    std::uint64_t seed = 1;
    float framesPerSecond = 60;
    int unlocked = GameData::kLastLevel;  ///< The hardest opponent in the save that it starts with; 0 writes no save.
    std::string dataFolder;               ///< Empty for a temporary one.
    float musicVolume = 1;                ///< The settings' sliders, saved before the game starts.
    float soundVolume = 1;
    /// Where the run's sound goes; none leaves it silent.
    std::function<std::unique_ptr<IAudioOutput>()> sound;
};

/// The real game on a virtual clock, from its first screen on, driven by key and pointer events as a player would.
class Session {
public:
    explicit Session(const SessionSettings& settings = {});

    /// Raised after every frame.
    Event<> framePlayed;
    /// How many errors and exceptions have been logged.
    int Errors() const { return errors_; }
    float FrameSeconds() const { return frameSeconds_; }

    void Frame();
    void Run(float realSeconds);
    /// False when `seconds` pass without it.
    bool RunUntil(const std::function<bool()>& done, float seconds = 10);

    static void Press(KeyCode key, bool down = true);
    static void Release(KeyCode key) { Press(key, false); }
    /// Holds a key for a moment.
    void Tap(KeyCode key, float seconds = 0.05f);
    /// Types a line into the field that has the keyboard, and presses Enter.
    void Enter(const std::string& line);
    /// Waits for the control of that name to be pressable, and clicks it. Throws when it never is.
    void Click(std::string_view control);

    /// From launch to the title, accepting the privacy statement if it is shown.
    void ReachTitle();
    /// From launch, or from the title, to the training ground's choice screen.
    void ReachChoiceScreen();
    void ChooseOpponent(int index);
    /// Presses the start button and waits out the countdown.
    void StartFight();
    /// Waits for the result panel, and presses it away.
    void DismissResult();

    static UI_Training& Training();
    static Main_Combat& Hero() { return Main::GetCombat(); }
    static ZavAI::ComBatAI_A* Opponent() { return Training().target.Get(); }

private:
    TempFolder temporary_;
    int errors_ = 0;
    Subscription counting_;
    Engine engine_;
    float frameSeconds_;
};

}  // namespace thornveil::playtest
