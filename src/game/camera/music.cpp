#include <numbers>

#include "game/camera/main_camera.hpp"
#include "game/data/loaded_game.hpp"
#include "game/data/settings_registry.hpp"

namespace thornveil {

void Main_Camera::SwitchingBGM(int index, float time) {
    Main_Camera& rig = *_main();
    if (std::cmp_greater_equal(index, rig.audioClips_BGM.size())) {
        rig.StartRoutine(rig.FadeMusicOut(time));
        return;
    }
    const AudioClipPtr& clip = rig.audioClips_BGM.at(index);
    if (clip == rig._audioSource->clip) return;
    if (time > 0) {
        rig.StartRoutine(rig.CrossFadeMusic(clip, time));
        return;
    }
    rig._audioSource->clip = clip;
    rig._audioSource->Play();
}

Routine Main_Camera::FadeMusicOut(float time) {
    const Ref<AudioSource> source = _audioSource;
    for (float volume = source->volume; volume > 0 && time > 0 && source; co_await NextFrame()) {
        volume -= Time().UnscaledDeltaTime() / time;
        source->volume = volume;
    }
    if (source) source->Stop();
}

Routine Main_Camera::CrossFadeMusic(AudioClipPtr clip, float time) {
    const float& setting = LoadedGame::setingData().volume_Music;
    const float full = setting;
    const Ref<AudioSource> rising = RefTo(Owner().Add<AudioSource>());
    const Ref<AudioSource> fading = std::exchange(_audioSource, rising);
    SettingsRegistry::BindingMusicVol(*rising);
    SettingsRegistry::UnBindingMusicVol(*fading);
    rising->clip = std::move(clip);
    rising->volume = 0;
    rising->loop = true;
    rising->Play();
    co_await NextFrame();

    // A later cross-fade takes the rising source over as its own old one, and destroys it in the end.
    for (float left = full; left > 0 && rising && fading; co_await NextFrame()) {
        left -= Time().UnscaledDeltaTime() / time;
        // By shares, because the player may move the slider meanwhile; at equal power, because two pieces that
        // each play at half their level sound far softer than either.
        const float turned = (1 - Clamp01(left / full)) * std::numbers::pi_v<float> / 2;
        fading->volume = std::cos(turned) * setting;
        rising->volume = std::sin(turned) * setting;
    }
    if (fading) Destroy(*fading);
}

}  // namespace thornveil
