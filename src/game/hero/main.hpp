#pragma once

#include "engine/scene/engine.hpp"
#include "game/camera/main_camera.hpp"
#include "game/data/animator_vocabulary.hpp"
#include "game/data/loaded_game.hpp"
#include "game/data/time_scale_service.hpp"
#include "game/hero/hud.hpp"
#include "game/hero/main_combat.hpp"
#include "game/hero/main_input.hpp"

namespace thornveil {

/// The hero's hub, on his root object: it loads the save, and lets the rest of the game reach his parts without
/// searching the scene. The services it inherits are the same ones that the lower rooms call by their own names.
class Main : public Component, public TimeScaleService, public AnimatorVocabulary, public LoadedGame {
public:
    static constexpr float Attack_Max = 2.3f;  ///< How far a lunge looks for a target, per unit of its factor.
    static constexpr float Attack_Wit = 1.3f;  ///< A lunge closes in to this distance.
    static constexpr float Attack_Min = 1.0f;  ///< Nearer than this, it backs off.

    Ref<Main_Combat> combat;
    Ref<Main_Input> input;

    static Ref<Main>& _main() { return RunState<Ref<Main>>(); }
    static Main_Combat& GetCombat() { return *_main()->combat; }
    static Main_Input& GetInput() { return *_main()->input; }
    static Object& GetTransform() { return _main()->Owner(); }
    static Vec3 Position() { return GetTransform().Position(); }
    /// The hero's combat, the HUD or the camera rig; null for any other class.
    template <class T>
    static T* GetMainModule();
    /// Asks of the state that the hero is fading to, so it is false while no fade runs.
    static bool IsTag(std::string_view Tag) { return GetCombat().NextTag(Tag); }

    // The hero does not grow between fights, so these rewards change nothing.
    void AddEXP(int /*value*/, bool /*UI*/, bool /*buff*/) {}
    void AddMaxHP(int /*value*/) {}
    void AddDEF(int /*value*/) {}
    void AddATK(int /*value*/) {}

    void Awake() override;
    /// The next scene does not inherit a pause or a slow motion.
    void OnDestroy() override;
};

template <class T>
T* Main::GetMainModule() {
    if constexpr (std::same_as<T, Main_Combat>) return &GetCombat();
    if constexpr (std::same_as<T, Main_Camera>) return Main_Camera::_main();
    if constexpr (std::derived_from<T, Hud>) return dynamic_cast<T*>(Hud::Current().Get());
    return nullptr;
}

}  // namespace thornveil
