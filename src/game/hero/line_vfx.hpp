#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.hpp"
#include "engine/routine/routine.hpp"

namespace thornveil {

/// A thin line that is drawn from one end to the other, fades and removes itself.
class LineVFX : public std::enable_shared_from_this<LineVFX> {
public:
    enum class Stage { Made = 1, Sweeping = 2, Gone = 3 };
    using Callback = std::function<void(Stage)>;

    Vec3 start{0};
    Vec3 end{0};
    Color color{0, 1, 1, 1};
    float lineTime = 0.0001f;  ///< Seconds that the sweep takes.

    /// Starts a flash after `wait` real seconds, or next frame; until then the caller may set `color` and `lineTime`.
    static std::shared_ptr<LineVFX> Make(Callback callback, Vec3 start, Vec3 end, float wait, float width);
    explicit LineVFX(Vec3 from) : start(from) {}
    virtual ~LineVFX() = default;

    virtual void Dispose() { disposedValue = true; }
    bool disposedValue = false;

protected:
    static Routine Flash(std::shared_ptr<LineVFX> flash, Callback callback, float wait, float width);
};

}  // namespace thornveil
