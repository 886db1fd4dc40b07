#pragma once

#include <array>

#include "engine/core/random.hpp"
#include "engine/render/paint.hpp"
#include "engine/render/particle_effect.hpp"

namespace thornveil {

/// How a particle began. Where it is later follows from that in closed form, so nothing is stepped.
class Particle {
public:
    Particle(const ParticleEmitter& emitter, const Mat4& toWorld, double birth, Random& random);

    bool IsOver(double now) const { return now - birth_ >= lifetime_; }
    /// `objectPosition` is where its system is now.
    std::array<Vertex, 4> Quad(const ParticleEmitter& emitter, double now, Vec3 objectPosition, const Rect& uv) const;

private:
    double birth_;
    float lifetime_;
    float size_;
    float rotation_;
    float spin_;
    Vec3 origin_{0};  ///< From the object, for a particle that follows it.
    Vec3 heading_{0};
    float speed_ = 0;
};

}  // namespace thornveil
