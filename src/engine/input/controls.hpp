#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"

namespace thornveil {

/// What one source says about one control path. A button is (1, 0) while it is down.
struct ControlValue {
    std::string path;
    int source = 0;  ///< 0 is the keyboard; an on-screen control gives its instance id.
    Vec2 value{0};
};

inline constexpr Vec2 kPressed{1, 0};

/// The value of every control path. Where a key and an on-screen button feed the same one, it is down until both are
/// up.
class Controls {
public:
    /// The strongest value among the path's sources.
    Vec2 Read(std::string_view path) const;
    void Write(const ControlValue& written);
    void ReleaseAll();

    /// With the path, when what `Read` gives for it has changed.
    Event<const std::string&> changed;

private:
    std::vector<ControlValue> held_;
};

}  // namespace thornveil
