#pragma once

namespace thornveil {

/// The five input actions, named after their keys: move, attack, dash, defence, phantom.
enum class Key { M, X, Z, C, A };

}  // namespace thornveil
