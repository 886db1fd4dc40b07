#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/object.hpp"
#include "game/data/loaded_game.hpp"

namespace thornveil {

/// The sign that rises over the hero when he gains a buff, or a level of one.
class VFX_Sprite : public Component {
public:
    Ref<ParticleSystem> _particleSystem;  ///< Its first emitter shows the sign.
    Ref<AudioSource> _audioSource;

    /// Plays once, and removes the object.
    void Initialization(Vec3 position, Sprite sprite) {
        Owner().SetPosition(position);
        _particleSystem->SetSprite(std::move(sprite));
        _particleSystem->Play();
        _audioSource->volume = LoadedGame::gameData().setingData.volume_Sound;
        _audioSource->Play();
        Destroy(Owner(), kLifeSeconds);
    }

private:
    static constexpr float kLifeSeconds = 5;
};

}  // namespace thornveil
