/*
 * Enabling a listener makes its owner the run's ears, replacing any earlier one.
 */
#include "engine/audio/audio.hpp"

#include "engine/scene/engine.hpp"

namespace thornveil {

void AudioListener::OnEnable() {
    RunState<Audio>().listener = RefTo(Owner());
}

}  // namespace thornveil
