#pragma once

#include <deque>
#include <vector>

#include "engine/render/paint.hpp"
#include "engine/render/renderer.hpp"

namespace thornveil {

/// The ribbon that a blade sweeps, sampled on every physics step and smoothed between. Its shader gets the age in u
/// and, in v, the way from the tip (0) to the hilt (1). For a missile, put `hilt` and `tip` either side of it.
class TrailRenderer : public Renderer {
public:
    Vec3 hilt{0, -0.5f, 0};  ///< In its object's space, like `tip`.
    Vec3 tip{0, 0.5f, 0};
    float lifetime = 0.16f;  ///< Game seconds.
    bool emitting = true;    ///< When cleared, what has been swept fades away.

    void Clear() { strokes_.clear(); }

    void FixedUpdate() override;
    void OnDisable() override;

protected:
    bool Submit(DrawList& list) override;

private:
    struct Sample {
        Vec3 hilt{0};
        Vec3 tip{0};
        double time = 0;
    };
    using Stroke = std::vector<Sample>;

    void Record();
    void Forget();
    double ShownTime() const;
    void AppendQuads(const Stroke& stroke, double now, std::vector<Vertex>& quads) const;

    std::deque<Stroke> strokes_;
    bool inStroke_ = false;
    bool mirrored_ = false;
};

}  // namespace thornveil
