/*
 * Start finds the fighter's animator and audio source through the root and subscribes OnTouch,
 * which filters contacts by tag, animation state and speed before it plays a step.
 */
#include "game/combat/foot.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "game/data/animator_vocabulary.hpp"

namespace thornveil {

void Foot::Start() {
    _animator = RefTo(Owner().Root().GetInChildren<Animator>());
    _audioSource = RefTo(Owner().Root().Get<AudioSource>());
    Owner().Require<Collider>().triggerEntered.Subscribe(*this, [this](const Collider& ground) { OnTouch(ground); });
}

void Foot::OnTouch(const Collider& ground) {
    constexpr float kQuietestMove = 0.3f;
    if (ground.Owner().tag != "Floor" || !_animator->Current().IsTag(AnimatorVocabulary::Unrestricted)) return;
    // The absolute value lets a negative move, such as -0.5, sound as well.
    if (std::abs(_animator->GetFloat(AnimatorVocabulary::State_Move)) <= kQuietestMove) return;

    if (_audioSource) {
        _audioSource->PlayOneShot(_audioClips);
    } else {
        // This touch stays silent; a later one can play.
        _audioSource = RefTo(Owner().Root().Get<AudioSource>());  // An opponent adds its own as it starts.
    }
}

}  // namespace thornveil
