/*
 * Loads the attack curves of a named resource on first request, then hands out the same shared
 * list, whose entries are found by state hash.
 */
#include "game/combat/attack_curve_list.hpp"

#include <map>

#include "game/data/data_list.hpp"

namespace thornveil {

namespace {

struct LoadedCurves {
    std::map<std::string, std::shared_ptr<const AttackCurveList>> list_CurveValues;
};

}  // namespace

std::shared_ptr<const AttackCurveList> AttackCurveList::GetValue(const std::string& name) {
    // A reference to the map's slot, so the assignment at the end fills the cache.
    auto& cached = RunState<LoadedCurves>().list_CurveValues[name];
    if (cached) return cached;

    const auto trajectories = Extend_C::ReadData<AttackTrajectory>(path + name).datas;
    if (trajectories.empty()) Log::Exception("游戏数据丢失! :'{}'", name);
    const auto list = std::make_shared<AttackCurveList>();
    for (const AttackTrajectory& trajectory : trajectories) {
        const AttackCurve curve(trajectory);
        // `emplace` keeps the earlier entry, so of two trajectories with one hash the first wins.
        list->valuePairs.emplace(curve.hash, curve);
    }
    return cached = list;
}

const AttackCurve* AttackCurveList::operator[](int hash) const {
    const auto found = valuePairs.find(hash);
    return found == valuePairs.end() ? nullptr : &found->second;
}

}  // namespace thornveil
