/*
 * Plays the blade's sounds through one audio source. The wind is followed by a routine that
 * matches its volume to the run until the clip ends or the hero stops.
 */
#include "game/hero/wind_and_sword.hpp"

#include "game/data/loaded_game.hpp"
#include "game/data/settings_registry.hpp"
#include "game/hero/main_input.hpp"

namespace thornveil {

void WindAndSword::Start() {
    SettingsRegistry::BindingEffectVol(*_AudioSource);
}

void WindAndSword::Play(int clip) {
    _AudioSource->volume = LoadedGame::setingData().volume_Sound;
    _AudioSource->PlayOneShot(_audioClip.at(clip));
}

void WindAndSword::PlayMove() {
    // An earlier follower would go on setting the volume of the same source.
    StopAllRoutines();
    StartRoutine(FollowRun());
}

Routine WindAndSword::FollowRun() {
    const float volume = LoadedGame::setingData().volume_Sound;
    co_await NextFrame();
    Stop();
    Play(kMoveClip);

    for (float left = _audioClip.at(kMoveClip)->Length(); left > 0; co_await NextFrame()) {
        // At a volume of 0.8 and a run blend of 0.5 this gives 0.4; running backward is negative
        // and is held at silence.
        _AudioSource->volume = std::max(volume * _Input->moving, 0.0f);
        left -= Time().UnscaledDeltaTime();
        if (_Input->moving == 0) co_return Stop();
    }
}

}  // namespace thornveil
