#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/ui/text.hpp"
#include "game/hero/hud.hpp"
#include "game/hud/blood_strip.hpp"

namespace thornveil {

class PromptBox;
class UI_Input;
class UI_Tutorials;

/// The training interface, as the HUD and the levels know it.
class ITraining {
public:
    virtual ~ITraining() = default;
    /// Shows the choice screen afresh.
    virtual void Initialization() = 0;
};

/// The root of the HUD, on the object "Main Canvas". It hides itself on waking; the title's start button shows it.
class Main_Canvas : public Hud {
public:
    static constexpr float bloodStrip_Height = 30;
    static constexpr int kTestScene = 2;

    AudioClips _audioClips;  ///< By `UIEvent::zx`.
    Ref<UI_Tutorials> _tutorials;
    Ref<UI_Input> _input;
    Ref<ITraining> _training;
    Ref<PromptBox> _prompt;
    Ref<BloodStrip> _bloodStrip_Player;
    std::vector<Ref<BloodStrip>> bloodStrips;  ///< The opponents'.
    Ref<Object> parent_Joystick;               ///< Holds the on-screen controls.
    Ref<Object> parent_Combat;                 ///< Holds the bars.

    static Ref<Main_Canvas>& _main() { return RunState<Ref<Main_Canvas>>(); }

    /// Both panels turn edge on to leave, in game time.
    void display_Button(bool shown) override;
    void display_Combat(bool shown) override;
    bool display_Button() const { return displayButton; }
    /// Changes only once the turn is over.
    bool display_Combat() const { return displayCombat; }

    void InitializationBloodStrip(CombatModule& fighter);
    /// Gives each fighter a bar that is `width` percent of the screen wide.
    void BindingbloodStrip(int width, const std::vector<CombatModule*>& fighters);
    void BloodStripActivate(bool active);
    void DisablingBloodStrips() { BloodStripActivate(false); }

    /// Runs the debug command that is the whole of the text; anything else does nothing.
    void Console(const Text& field);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { actions().Disable(); }

private:
    /// Once a frame for each sound: one press may reach several handlers that each click.
    void Play(thornveil::UIEvent event) override;
    Routine Turn(Ref<Object> panel, bool shown, float degreesPerSecond);
    Routine TurnCombat(bool shown);

    Ref<AudioSource> _audioSource;
    RoutineHandle thread_Button;
    RoutineHandle thread_Combat;
    bool displayButton = false;
    bool displayCombat = false;
    std::vector<std::uint64_t> playedInFrame_;  ///< By `UIEvent::zx`: the frame that last played it, plus one.
};

}  // namespace thornveil
