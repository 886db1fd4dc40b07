/*
 * Keeps the audio sources and renderers that follow the settings, and passes changes on to them.
 * The three lists share one run state and hold handles, not owners. Binding, unbinding and the
 * walks all prune first, which lets the loops use each handle without testing it.
 */
#include "game/data/settings_registry.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/render/light.hpp"
#include "game/data/loaded_game.hpp"

namespace thornveil {

namespace {

struct Registered {
    SettingsRegistry::Sources music;
    SettingsRegistry::Sources effects;
    std::vector<Ref<IRestyled>> renderers;
};

/// Drops `entry`, and with it whatever is gone.
template <class T>
void Prune(std::vector<Ref<T>>& list, const T* entry = nullptr) {
    // With a null `entry` only the handles that are gone are dropped.
    std::erase_if(list, [entry](const Ref<T>& held) { return !held || held.Get() == entry; });
}

template <class T>
void Bind(std::vector<Ref<T>>& list, T& entry) {
    // Taking the entry out first keeps it in the list once, however often it is bound.
    Prune(list, &entry);
    list.emplace_back(entry);
}

}  // namespace

SettingsRegistry::Sources& SettingsRegistry::sources_Music() {
    return RunState<Registered>().music;
}

SettingsRegistry::Sources& SettingsRegistry::sources_Effect() {
    return RunState<Registered>().effects;
}

std::vector<Ref<IRestyled>>& SettingsRegistry::zavSkinnedMeshRenderers() {
    return RunState<Registered>().renderers;
}

void SettingsRegistry::BindingMusicVol(AudioSource& source) {
    Bind(sources_Music(), source);
    // Only music is given a bus here; an effect source keeps the one it has.
    source.bus = Bus::Music;
    source.volume = LoadedGame::setingData().volume_Music;
}

void SettingsRegistry::BindingEffectVol(AudioSource& source) {
    Bind(sources_Effect(), source);
    source.volume = LoadedGame::setingData().volume_Sound;
}

void SettingsRegistry::UnBindingMusicVol(AudioSource& source) {
    Prune(sources_Music(), &source);
}

void SettingsRegistry::UnBindingEffectVol(AudioSource& source) {
    Prune(sources_Effect(), &source);
}

void SettingsRegistry::BindingRenderer(IRestyled& renderer) {
    Bind(zavSkinnedMeshRenderers(), renderer);
}

void SettingsRegistry::UnBindingRenderer(IRestyled& renderer) {
    Prune(zavSkinnedMeshRenderers(), &renderer);
}

void SettingsRegistry::SetVolume(Sources& list, float vol) {
    Prune(list);
    for (const auto& source : list) source->volume = vol;
}

void SettingsRegistry::ChangeMaterials() {
    Prune(zavSkinnedMeshRenderers());
    // The list is walked in place, so `ChangeMaterial` must not bind or unbind a renderer.
    for (const auto& renderer : zavSkinnedMeshRenderers()) renderer->ChangeMaterial();
}

void SettingsRegistry::ChangeLight() {
    // Sets the intensity outright, 2 or 1, so repeated calls do not add up.
    RequireObject("Main Light").Require<Light>().intensity = LoadedGame::setingData().usePixelate ? 2 : 1;
}

}  // namespace thornveil
