/*
 * Turns the JSON settings asset into one GlobalVariables record and shares it with every caller.
 * GetVariables asks Resources for the record when none is cached, and Load builds one by passing
 * each table through ReadTable.
 */
#include "game/data/global_variables.hpp"

#include "engine/scene/resources.hpp"

namespace thornveil {

namespace {

// RunState is looked up by type, so this wrapper gives the cached pointer an entry of its own.
struct LoadedVariables {
    std::shared_ptr<const GlobalVariables> globalVariables;
};

template <class Value>
GlobalVariables::Table<Value> ReadTable(const Json& table) {
    std::vector<KeyAndValue<std::string, Value>> entries;
    for (const auto& [key, value] : table.Members()) entries.push_back({key, value.template As<Value>()});
    return GlobalVariables::Table<Value>(std::move(entries));
}

}  // namespace

const GlobalVariables& GlobalVariables::GetVariables() {
    auto& cached = RunState<LoadedVariables>().globalVariables;
    // The pointer is assigned only after the load returns, so a load that throws leaves it null.
    if (!cached) cached = Resources::Load<GlobalVariables>("GlobalVariables");
    return *cached;
}

GlobalVariables GlobalVariables::Load(const std::string& path) {
    const Json json = Resources::ReadJson(path);
    // These initialisers must follow the order in which the header declares the fields, or the
    // code does not compile.
    return {
        .oterData = ReadTable<std::string>(json["oterData"]),
        .uiList = ReadTable<std::string>(json["uiList"]),
        .effects = ReadTable<std::string>(json["effects"]),
        .materials = ReadTable<std::string>(json["materials"]),
        .buffValue = ReadTable<Curve>(json["buffValue"]),
        .timeSpeedCurves = json["timeSpeedCurves"].AsList<Curve>(),
        .predictionAttackTime = json["predictionAttackTime"].As<float>(),
        .gravityScale = json["gravityScale"].As<float>(),
        .terrainLayer = json["terrainLayer"].As<float>(),
        .dashDistance = json["dashDistance"].As<float>(),
    };
}

}  // namespace thornveil
