#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/render/particle.hpp"
#include "engine/render/renderer.hpp"

namespace thornveil {

/// Plays a `ParticleEffect` at its object. It only notes when it was played and stopped; particles are worked out
/// when a frame is drawn, from a generator of its own, so drawing never changes a run.
class ParticleSystem : public Renderer {
public:
    /// `effect` is a resource path.
    explicit ParticleSystem(std::string_view effect);

    /// Starts this system and those below it. One that loops and is playing just goes on.
    void Play();
    /// Ends the emission of this system and those below it; particles live out their lives.
    void Stop();
    /// Whether it is emitting, or a particle may still be alive.
    bool IsPlaying() const;

    bool UsesUnscaledTime() const { return unscaled_; }
    /// Runs on real time, so that it goes on through slow motion and pauses.
    void SetUnscaledTime(bool unscaled);
    /// Replaces the picture of the first emitter.
    void SetSprite(Sprite sprite) { streams_.at(0).sprite = std::move(sprite); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    bool Submit(DrawList& list) override;

private:
    /// What one emitter has made since the system was last played.
    struct Stream {
        Sprite sprite;
        std::vector<Particle> particles;
        bool burstIsDue = false;
        std::int64_t emitted = 0;
    };

    /// The system's own clock, which runs on unbroken when the kind of time is switched.
    double Now() const;
    void Begin();
    void Emit(const ParticleEmitter& emitter, Stream& stream, double now);

    std::shared_ptr<const ParticleEffect> effect_;
    std::vector<Stream> streams_;
    Random random_{0};
    double clockOffset_ = 0;
    double playedAt_ = 0;
    double emitsUntil_ = 0;
    float longestTail_ = 0;
    bool played_ = false;
    bool unscaled_ = false;
};

}  // namespace thornveil
