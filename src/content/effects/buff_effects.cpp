/*
 * Registers the buff effects from one table and can load their particles ahead of use. Each row
 * becomes a template that adds the particle system, then a sound if the row has one, and last
 * calls the row's finishing function, if any. A new effect therefore usually needs just a new row.
 */
#include "content/effects/buff_effects.hpp"

#include <array>

#include "engine/scene/resources.hpp"
#include "engine/scene/template.hpp"
#include "game/buffs/ball_energy.hpp"
#include "game/buffs/cards/vfx_sprite.hpp"

namespace thornveil {

namespace {

/// The template and its particle effect have the same path.
struct Effect {
    const char* path;
    // Null for an effect without a sound, which then gets no AudioSource from the table.
    const char* sound = nullptr;
    void (*finish)(Object&) = nullptr;
};

constexpr const char* kBallBurst = "Effects/BallBurst";
constexpr float kBallSpeed = 16;  // units a second

void FinishBall(Object& root) {
    auto& ball = root.Add<BallEnergy>();
    ball._rigidbody2D = RefTo(root.Add<Body>());
    ball._rigidbody2D->gravityScale = 0;
    // Speed times mass, so that the ball's speed does not depend on its mass: as an impulse, 32 on
    // a mass of 2 gives 16 units a second.
    ball.fireForce = kBallSpeed * ball._rigidbody2D->mass;
    ball._audioSource = RefTo(root.Add<AudioSource>());
    ball.audioClips = LoadClips({"sound/buff/ball_fire", "sound/buff/ball_hit"});
    ball._explosion = RefTo(NewObject("Explosion", root));
    // Switched off before the burst is added, so the particles join an object that is already
    // inactive.
    ball._explosion->SetActive(false);
    ball._explosion->Add<ParticleSystem>(kBallBurst);
}

// Expects the particle system and the audio source to be there already, so a row that uses it must
// name a sound.
void FinishSign(Object& root) {
    auto& sign = root.Add<VFX_Sprite>();
    sign._particleSystem = RefTo(root.Get<ParticleSystem>());
    sign._audioSource = RefTo(root.Get<AudioSource>());
}

constexpr std::array kEffects{
    Effect{"Effects/PlayerBuff_LineAttack"},
    Effect{"Effects/PlayerBuff_RapidAttack"},
    Effect{"Effects/PlayerBuff_ArmorCut"},
    Effect{"Effects/PlayerBuff_Resurrection", "sound/buff/resurrection"},
    Effect{"Effects/PlayerBuff_ShockWave"},
    Effect{"Effects/PlayerBuff_Vigilance", nullptr, FinishBall},
    Effect{"Effects/PlayerBuff_Defense", "sound/buff/defense"},
    Effect{"Effects/PlayerBuff_RestoreHP"},
    Effect{"Effects/VFX_Sprite", "sound/buff/gain", FinishSign},
};

}  // namespace

void AddBuffEffects() {
    for (const Effect& effect : kEffects) {
        // The row is copied into the function; its pointers are to string literals and stay valid
        // for the whole run.
        AddTemplate(effect.path, [effect](Object& root) {
            root.Add<ParticleSystem>(effect.path);
            if (effect.sound) root.Add<AudioSource>().clip = LoadClip(effect.sound);
            if (effect.finish) effect.finish(root);
        });
    }
}

void LoadBuffEffects() {
    for (const Effect& effect : kEffects) Resources::Load<ParticleEffect>(effect.path);
    // The burst has no row of its own, as FinishBall adds it, so the loop above misses it.
    Resources::Load<ParticleEffect>(kBallBurst);
}

std::vector<Sprite> BuffSigns() {
    return {Sprite::FromFile("art/buffs/new"), Sprite::FromFile("art/buffs/level_up")};
}

}  // namespace thornveil
