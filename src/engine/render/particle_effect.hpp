#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/curve.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite.hpp"

namespace thornveil {

/// One kind of particle of an effect. Every field is an optional JSON entry of the same name; a `Spread` is a number
/// or [min, max]. Lengths are units, times seconds, angles degrees counter-clockwise from the object's +x.
struct ParticleEmitter {
    struct Spread {
        float min = 0;
        float max = 0;
    };

    /// A resource path. "Material/Particle/" has Glow, Dot, Spark, Star and Ring, which need no picture.
    std::shared_ptr<const Material> material;
    Sprite sprite;  ///< A resource path.

    float delay = 0;
    int burst = 0;   ///< Particles at the start.
    float rate = 0;  ///< Particles a second from then on.

    Vec3 offset{0};
    Vec3 box{0};    ///< Particles start anywhere in a box of this size,
    Spread radius;  ///< and then this far along their way.
    Spread angle{0, 360};
    Spread speed;
    float gravity = 0;     ///< Downward; negative rises.
    float drag = 0;        ///< In 1/s.
    bool follows = false;  ///< Particles move with the object instead of staying behind.

    Spread lifetime{1, 1};
    Spread size{0.1f, 0.1f};  ///< The height.
    float aspect = 1;         ///< Width over height.
    bool aligned = false;     ///< The width lies along the way, as it also does with `stretch`.
    float stretch = 0;        ///< Drawn out backward by this many seconds of its travel.
    Spread rotation;
    Spread spin;  ///< Degrees a second.

    std::vector<Color> colors{kWhite};  ///< Spread evenly over a life.
    Curve sizeOverLife{{0, 1}};
    Curve alphaOverLife{{0, 1}, {1, 0}};
};

/// What a particle system plays, from a JSON file with these entries. Later emitters are in front.
struct ParticleEffect {
    float duration = 0;  ///< How long the rates run, unless it loops.
    bool loop = false;
    bool playOnEnable = false;
    std::vector<ParticleEmitter> emitters;

    /// Go through `Resources::Load`.
    static ParticleEffect Load(const std::string& path);
};

}  // namespace thornveil
