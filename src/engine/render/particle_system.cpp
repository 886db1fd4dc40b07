/*
 * Plays an effect by noting times, and makes its particles only when a frame is submitted. `Begin`
 * sets when emission starts and ends and resets the streams; `Submit` then has `Emit` catch up to
 * the present, drops the particles that are over and hands the quads to the draw list. `streams_`
 * runs parallel to the effect's emitters, one index for both.
 */
#include "engine/render/particle_system.hpp"

#include <limits>

#include "engine/render/draw_list.hpp"
#include "engine/scene/resources.hpp"

namespace thornveil {

ParticleSystem::ParticleSystem(std::string_view effect) : effect_(Resources::Load<ParticleEffect>(effect)) {
    for (const ParticleEmitter& emitter : effect_->emitters) {
        streams_.push_back({emitter.sprite});
        // How long after `emitsUntil_` a particle may still live. An emitter with a delay of 1 and
        // lifetimes up to 3 can show one 4 seconds later, since its emission ends late by its
        // delay.
        longestTail_ = std::max(longestTail_, emitter.delay + emitter.lifetime.max);
    }
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Owner().GetAllInChildren<ParticleSystem>()) {
        // The earlier time wins, so stopping never prolongs an emission that has already ended.
        system->emitsUntil_ = std::min(system->emitsUntil_, system->Now());
    }
}

bool ParticleSystem::IsPlaying() const {
    return played_ && Now() < emitsUntil_ + longestTail_;
}

void ParticleSystem::SetUnscaledTime(bool unscaled) {
    const double now = Now();
    unscaled_ = unscaled;
    // Takes up the jump between the two clocks: going from 10 on one to 25 on the other adds -15,
    // and `Now` still says 10.
    clockOffset_ += now - Now();
}

void ParticleSystem::Awake() {
    random_ = Random(InstanceId());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (effect_->playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    played_ = false;
    for (Stream& stream : streams_) stream.particles.clear();
}

double ParticleSystem::Now() const {
    return (unscaled_ ? Time().RealNow() : Time().Now()) + clockOffset_;
}

void ParticleSystem::Begin() {
    // The end is infinite only for a loop that has not been stopped, so a stopped loop can start
    // again.
    if (played_ && std::isinf(emitsUntil_)) return;
    played_ = true;
    playedAt_ = Now();
    emitsUntil_ = effect_->loop ? std::numeric_limits<double>::infinity() : playedAt_ + effect_->duration;
    for (Stream& stream : streams_) {
        stream.burstIsDue = true;
        stream.emitted = 0;
    }
}

void ParticleSystem::Emit(const ParticleEmitter& emitter, Stream& stream, double now) {
    const double start = playedAt_ + emitter.delay;
    if (now < start) return;
    const auto emit = [&](double birth) {
        // Births carry their exact time, but the object's placement is that of the present frame.
        stream.particles.emplace_back(emitter, Owner().WorldMatrix(), birth, random_);
    };

    if (std::exchange(stream.burstIsDue, false)) {
        for (int i = 0; i < emitter.burst; ++i) emit(start);
    }
    // Those that were born and died between two drawn frames are never made.
    const auto countBy = [&](double time) {
        // Particle n is born at n / rate, and this counts those born before `time`: at a rate of
        // 10, 0.25 seconds gives 3, born at 0, 0.1 and 0.2.
        return static_cast<std::int64_t>(std::ceil((time - start) * emitter.rate));
    };
    const std::int64_t due = countBy(std::min(now, emitsUntil_ + emitter.delay));
    // Skips births too old to be alive: at a rate of 10 with lifetimes up to 1, a first frame at 5
    // seconds starts from number 40. The `max` keeps the count from going back. A rate of 0 makes
    // nothing due, so the division is not reached.
    stream.emitted = std::max(stream.emitted, countBy(now - emitter.lifetime.max));
    for (; stream.emitted < due; ++stream.emitted) emit(start + static_cast<double>(stream.emitted) / emitter.rate);
}

bool ParticleSystem::Submit(DrawList& list) {
    if (!IsPlaying()) return false;
    const double now = Now();
    const Vec3 position = Owner().Position();
    bool onScreen = false;

    std::vector<Vertex> quads;
    for (std::size_t i = 0; i < streams_.size(); ++i) {
        const ParticleEmitter& emitter = effect_->emitters[i];
        Stream& stream = streams_[i];
        Emit(emitter, stream, now);
        // Comes after `Emit`, which goes by the longest lifetime and may make particles whose own
        // is already over.
        std::erase_if(stream.particles, [now](const Particle& particle) { return particle.IsOver(now); });

        quads.clear();
        const Rect uv = stream.sprite ? stream.sprite.Uv() : kWholeTexture;
        for (const Particle& particle : stream.particles) {
            const auto quad = particle.Quad(emitter, now, position, uv);
            quads.insert(quads.end(), quad.begin(), quad.end());
        }
        const Paint paint{emitter.material, stream.sprite.texture};
        onScreen |= list.AddWorld(paint, quads, sortingOrder, position.z + emitter.offset.z);
    }
    return onScreen;
}

}  // namespace thornveil
