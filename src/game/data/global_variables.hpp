#pragma once

#include <string>
#include <vector>

#include "engine/core/curve.hpp"
#include "game/data/dictionary_serializable.hpp"

namespace thornveil {

/// The game's tunable settings, from `assets/data/GlobalVariables.json`.
struct GlobalVariables {
    template <class Value>
    using Table = Dictionary_Serializable<std::string, Value>;

    Table<std::string> oterData;   ///< Settings of the platform kits and the debug console.
    Table<std::string> uiList;     ///< Resource paths of interface templates, for `Instantiate`.
    Table<std::string> effects;    ///< Resource paths of effect templates.
    Table<std::string> materials;  ///< Resource paths of the fighters' materials.
    Table<Curve> buffValue;        ///< Each hero buff's values by level.
    std::vector<Curve> timeSpeedCurves;
    float predictionAttackTime = 0.1f;  ///< Seconds by which a blow is foreseen.
    float gravityScale = 5;
    float terrainLayer = 6;
    float dashDistance = 6;

    /// Loaded on first use and kept for the run. Throws an `AssetError` when it cannot be; the next call tries again.
    static const GlobalVariables& GetVariables();
    static GlobalVariables Load(const std::string& path);
};

}  // namespace thornveil
