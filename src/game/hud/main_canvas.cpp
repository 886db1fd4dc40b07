/*
 * Shows and hides the two halves of the HUD, hands fighters to the health bars, plays interface
 * sounds and runs typed debug commands. `Awake` fills in the shared instance and the audio source
 * that `Start` and `Play` rely on, then switches the object off; enabling it rebinds the hero's
 * bar and turns input on. A panel is turned by a routine that spans frames, so a turn can outlast
 * the call that started it.
 */
#include "game/hud/main_canvas.hpp"

#include "engine/render/graphics.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/canvas.hpp"
#include "game/data/settings_registry.hpp"
#include "game/hero/main.hpp"
#include "game/text/parsing.hpp"

namespace thornveil {

namespace {

constexpr float kHeroBarLength = 600;
constexpr float kEdgeOn = 90;  // degrees
constexpr float kControlsDegreesPerSecond = 360;
constexpr float kCombatDegreesPerSecond = 90;

}  // namespace

void Main_Canvas::Awake() {
    Hud::Awake();
    _main() = RefTo(*this);
    _audioSource = RefTo(Owner().Require<AudioSource>());
    Owner().SetActive(false);
}

void Main_Canvas::Start() {
    SettingsRegistry::BindingEffectVol(*_audioSource);
}

void Main_Canvas::Play(thornveil::UIEvent event) {
    const auto index = static_cast<std::size_t>(event.zx);
    const AudioClipPtr& clip = _audioClips.at(index);
    playedInFrame_.resize(_audioClips.size());
    // The stamp is stored before it is judged, so a second request in the same frame finds it and
    // stops. The plus one keeps the zero of a new entry from passing for a play in frame 0.
    if (std::exchange(playedInFrame_[index], Time().FrameCount() + 1) == Time().FrameCount() + 1) return;
    _audioSource->PlayOneShot(clip);
}

void Main_Canvas::OnEnable() {
    InitializationBloodStrip(Main::GetCombat());
    actions().Enable();
}

void Main_Canvas::InitializationBloodStrip(CombatModule& /*fighter*/) {
    _bloodStrip_Player->Initialize(&Main::GetCombat(), bloodStrip_Height, kHeroBarLength);
}

void Main_Canvas::BindingbloodStrip(int width, const std::vector<CombatModule*>& fighters) {
    if (fighters.size() > bloodStrips.size()) {
        // With too many fighters the bars stay as they were.
        return Log::Error("{} fighters, but only {} health bars", fighters.size(), bloodStrips.size());
    }
    for (std::size_t i = 0; i < bloodStrips.size(); ++i) {
        if (i < fighters.size()) {
            bloodStrips[i]->InitializeAcross(fighters[i], bloodStrip_Height, static_cast<float>(width) * 0.01f);
        } else {
            bloodStrips[i]->Owner().SetActive(false);  // Left over from a larger group.
        }
    }
}

void Main_Canvas::BloodStripActivate(bool active) {
    for (const auto& strip : bloodStrips) strip->Owner().SetActive(active);
}

void Main_Canvas::display_Button(bool shown) {
    displayButton = shown;
    shown ? actions().Enable() : actions().Disable();
    StartRoutine(thread_Button, Turn(parent_Joystick, shown, kControlsDegreesPerSecond));
}

void Main_Canvas::display_Combat(bool shown) {
    StartRoutine(thread_Combat, TurnCombat(shown));
}

Routine Main_Canvas::TurnCombat(bool shown) {
    co_await Turn(parent_Combat, shown, kCombatDegreesPerSecond);
    displayCombat = shown;
}

Routine Main_Canvas::Turn(Ref<Object> panel, bool shown, float degreesPerSecond) {
    if (shown) panel->SetActive(true);
    const float goal = shown ? 0 : kEdgeOn;
    // Starting from the present angle lets a reversed turn carry on from midway. `MoveTowards`
    // stops exactly on the goal, so the `!=` test ends the loop; a full quarter turn takes 0.25
    // seconds at 360 degrees a second and 1 second at 90.
    for (float angle = panel->LocalEuler().x; angle != goal; co_await NextFrame()) {
        angle = MoveTowards(angle, goal, degreesPerSecond * Time().DeltaTime());
        panel->SetLocalEuler({angle, 0, 0});
    }
    panel->SetActive(shown);
}

void Main_Canvas::Console(const Text& field) {
    Graphics& graphics = Graphics::Current();
    if (field.text == "a") {
        graphics.qualityLevel = graphics.qualityLevel == 0 ? 1 : 0;
    } else if (field.text == "b") {
        Volume& volume = Main_Camera::_main()->Owner().RequireInChildren<Volume>();
        volume.SetEnabled(!volume.IsEnabled());
    } else if (field.text == "ZavATK++") {
        Attributes_Characters attributes = Main::GetCombat().currentAttributes;
        // The cap comes before the doubling, so repeating the command can't overflow: with a
        // 32-bit int the result stops at 536,870,910.
        attributes.ATK = std::min(attributes.ATK, std::numeric_limits<int>::max() / 8) * 2;
        Main::GetCombat().SetBaseAttributes(attributes);
    } else if (field.text == "TestScene") {
        Engine::Current().LoadScene(kTestScene);
    } else if (const auto size = ParseNumber<int>(field.text)) {
        graphics.renderers.ForEach([&](Renderer& renderer) {
            if (renderer.SharedMaterial()) renderer.OwnMaterial().SetFloat("_PixelSize", static_cast<float>(*size));
        });
    }
}

}  // namespace thornveil
