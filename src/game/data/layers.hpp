/*
 * Gives terrain, heroes, enemies and scenery each their own layer number.
 */
#pragma once

namespace thornveil {

inline constexpr int kTerrainLayer = 6;
inline constexpr int kHeroLayer = 7;
inline constexpr int kEnemyLayer = 8;
inline constexpr int kSceneryLayer = 9;

}  // namespace thornveil
