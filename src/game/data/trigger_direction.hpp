#pragma once

namespace thornveil {

/// The side on which something touches terrain.
enum class Trigger_Direction { Down, Left, Right, Non };

}  // namespace thornveil
