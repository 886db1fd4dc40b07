/*
 * Works out a particle's quad for a given time from what was drawn at its birth. The constructor
 * takes all the random values once and brings start and heading into world space; `Quad` derives
 * flight, turn, size and colour from them without changing the particle. A particle keeps no link
 * to its emitter, so both must be given the same one.
 */
#include "engine/render/particle.hpp"

namespace thornveil {
namespace {

float Draw(ParticleEmitter::Spread spread, Random& random) {
    return random.Range(spread.min, spread.max);
}

Vec2 Direction(float degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

// Needs at least one colour and a `life` from 0 to 1. With three colours, a life of 0.75 gives
// place 1.5, halfway between the second and third. At 1 the `min` keeps the index in range.
Color ColorAt(const ParticleEmitter& emitter, float life) {
    const std::size_t last = emitter.colors.size() - 1;
    const float place = life * static_cast<float>(last);
    const auto before = static_cast<std::size_t>(place);
    const Color color = Lerp(emitter.colors[before], emitter.colors[std::min(before + 1, last)], glm::fract(place));
    return color.WithAlpha(color.a * emitter.alphaOverLife.Evaluate(life));
}

struct Flight {
    Vec3 shift;
    Vec3 velocity;
};

// With drag, the velocity decays from `launch` towards `terminal`, where drag balances gravity:
// gravity 10 and drag 2 settle at 5 units a second downward. No drag has its own formula, as the
// other divides by it.
Flight Fly(const ParticleEmitter& emitter, Vec3 launch, float age) {
    const Vec3 pull(0, -emitter.gravity, 0);
    if (emitter.drag <= 0) return {(launch + pull * (age / 2)) * age, launch + pull * age};
    const Vec3 terminal = pull / emitter.drag;
    const float kept = std::exp(-emitter.drag * age);
    return {terminal * age + (launch - terminal) * ((1 - kept) / emitter.drag), terminal + (launch - terminal) * kept};
}

}  // namespace

Particle::Particle(const ParticleEmitter& emitter, const Mat4& toWorld, double birth, Random& random)
    : birth_(birth),
      lifetime_(Draw(emitter.lifetime, random)),
      size_(Draw(emitter.size, random) * glm::length(Vec3(toWorld[1]))),
      rotation_(Draw(emitter.rotation, random)),
      spin_(Draw(emitter.spin, random)) {
    const Vec3 way(Direction(Draw(emitter.angle, random)), 0);
    const Vec3 inBox = Vec3{random.Value(), random.Value(), random.Value()} - 0.5f;
    const Vec3 start = emitter.offset + emitter.box * inBox + way * Draw(emitter.radius, random);
    // A `w` of 0 leaves out the object's translation, which `Quad` adds afresh for a particle that
    // follows.
    origin_ = toWorld * Vec4(start, emitter.follows ? 0 : 1);
    heading_ = toWorld * Vec4(way, 0);
    speed_ = Draw(emitter.speed, random);
}

std::array<Vertex, 4> Particle::Quad(const ParticleEmitter& emitter, double now, Vec3 objectPosition,
                                     const Rect& uv) const {
    const float age = std::max(static_cast<float>(now - birth_), 0.0f);
    const float life = Clamp01(age / lifetime_);
    const Flight flight = Fly(emitter, heading_ * speed_, age);
    const Vec3 centre = origin_ + flight.shift + (emitter.follows ? objectPosition : Vec3(0));

    float degrees = rotation_ + spin_ * age;
    if (emitter.aligned || emitter.stretch > 0) {
        // A particle at rest has no direction of travel, so it keeps the one it set out in.
        const Vec3 way = Coincide(flight.velocity, Vec3(0)) ? heading_ : flight.velocity;
        degrees += std::atan2(way.y, way.x) * kDegreesPerRadian;
    }
    const Vec3 right(Direction(degrees), 0);
    const Vec3 up(-right.y, right.x, 0);

    const Vec2 half = Vec2(emitter.aspect, 1) * (size_ * emitter.sizeOverLife.Evaluate(life) / 2);
    const Vec2 tail(glm::length(flight.velocity) * emitter.stretch, 0);
    // Only the left edge moves out, which lies behind the particle: at speed 4, a stretch of 0.5
    // adds 2 units.
    auto quad = UprightQuad({-half - tail, half}, uv, ColorAt(emitter, life));
    for (Vertex& corner : quad) corner.position = centre + right * corner.position.x + up * corner.position.y;
    return quad;
}

}  // namespace thornveil
