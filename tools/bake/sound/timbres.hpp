#pragma once

#include <vector>

#include "signal.hpp"

namespace thornveil::bake {

/// How a pitch and a loudness move through time.
struct Path {
    struct Point {
        float time;  ///< Seconds; rising from point to point.
        float hz;
        float loudness;
    };

    /// The pitch glides by equal intervals; the loudness eases, and falls away as a natural sound does.
    Point At(float time) const;

    float Length() const { return points.back().time; }

    std::vector<Point> points;  ///< At least two.
};

/// The modes in which a thing rings. They are no whole multiples of the lowest, which is what makes metal sound of
/// metal.
struct Material {
    struct Partial {
        float ratio;
        float loudness;
    };

    std::vector<Partial> partials;
    float damping = 0;  ///< A partial rings for its ratio to the power of minus this, relative to the lowest.
};

/// Rushing air. `flutter` is the rate, in Hz, at which cloth flaps or a blade turns in it; 0 for none.
Signal Air(const Path& path, float q, float flutter, Noise& noise);

/// A material that is rubbed: it sticks and slips, so it rings unevenly.
Signal Scrape(const Material& material, const Path& path, float q, Noise& noise);

/// A hoarse voice. `vowel` holds the resonances of its throat, in Hz.
Signal Growl(const std::vector<float>& vowel, const Path& path, Noise& noise);

Signal Strike(const Material& material, float hz, float ring, Noise& noise);

/// The low, falling tone of a body or a drum.
Signal Thump(float fromHz, float toHz, float ring);

}  // namespace thornveil::bake
