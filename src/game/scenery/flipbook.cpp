/*
 * Picks the current state's picture from the game time at each draw, then leaves the drawing to
 * SpriteRenderer.
 */
#include "game/scenery/flipbook.hpp"

#include "engine/scene/engine.hpp"

namespace thornveil {

void Flipbook::Play(const std::string& state) {
    if (states.contains(state)) {
        state_ = state;
    } else {
        Log::Error("{} has no state '{}'", Owner().name, state);
    }
}

bool Flipbook::Submit(DrawList& list) {
    if (const auto found = states.find(state_); found != states.end() && !found->second.empty()) {
        // At 4 pictures a second, 2.6 s gives 10, which in a loop of 3 is picture 1.
        const auto turned = static_cast<std::size_t>(Time().Now() * std::abs(picturesPerSecond * speed));
        sprite = found->second[turned % found->second.size()];
    }
    return SpriteRenderer::Submit(list);
}

}  // namespace thornveil
