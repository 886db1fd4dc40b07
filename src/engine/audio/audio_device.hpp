#pragma once

namespace thornveil {

/// Sends the current run's sound to the system's speakers, until the run ends. Where there are none it logs a warning
/// and the game stays silent.
void OpenAudioDevice();

}  // namespace thornveil
