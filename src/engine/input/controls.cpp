/*
 * Keeps one entry for each pair of path and source whose value is not zero, so a path without
 * entries reads as zero.
 */
#include "engine/input/controls.hpp"

namespace thornveil {

Vec2 Controls::Read(std::string_view path) const {
    Vec2 strongest{0};
    for (const ControlValue& held : held_) {
        if (held.path == path && glm::length(held.value) > glm::length(strongest)) strongest = held.value;
    }
    return strongest;
}

void Controls::Write(const ControlValue& written) {
    const Vec2 before = Read(written.path);
    std::erase_if(held_,
                  [&](const ControlValue& held) { return held.path == written.path && held.source == written.source; });
    if (written.value != Vec2(0)) held_.push_back(written);
    if (Read(written.path) != before) changed.Raise(written.path);
}

void Controls::ReleaseAll() {
    // The list is emptied before the first listener runs, so listeners find the other paths
    // released too.
    for (const ControlValue& held : std::exchange(held_, {})) changed.Raise(held.path);
}

}  // namespace thornveil
