/*
 * Turns a fighter's JSON tuning into the structures that combat uses. ReadAttackTable goes through
 * its list entry by entry and leaves the attack itself to ReadAttackData; an unknown type or a
 * reversed range is reported through Fail on the value concerned.
 */
#include "content/fighters/tuning.hpp"

#include "engine/scene/resources.hpp"

namespace thornveil {

namespace {

攻击类型 ReadAttackType(const Json& json) {
    const auto word = json.As<std::string>();
    if (word == "normal") return 攻击类型::普通攻击;
    if (word == "heavy") return 攻击类型::重型攻击;
    if (word == "breaking") return 攻击类型::破招攻击;
    // Fail has to leave the function by itself, as no value is returned after it. The match is
    // exact, so "Heavy" ends here too.
    json.Fail(R"(an attack's type is "normal", "heavy" or "breaking")");
}

}  // namespace

Json ReadTuning(const std::string& folder) {
    return Resources::ReadJson("fighters/" + folder + "/tuning");
}

Attributes_Characters ReadAttributes(const Json& json) {
    return {
        .ATK = json["ATK"].As<int>(),
        .DEF = json["DEF"].As<int>(),
        .MaxHP = json["MaxHP"].As<int>(),
        .MaxMP = json["MaxMP"].As<int>(),
        .AttackSpeed = json["AttackSpeed"].As<float>(),
        .MoveSpeed = json["MoveSpeed"].As<float>(),
    };
}

AttackData ReadAttackData(const Json& json) {
    return {ReadAttackType(json["type"]), json["attack"].As<float>(), json["recoveryTime"].As<float>()};
}

std::vector<AttackAttributes> ReadAttackTable(const Json& list) {
    std::vector<AttackAttributes> table;
    for (const Json& entry : list.Items()) {
        const auto range = entry["range"].As<Vec2>();
        if (range.x > range.y) entry["range"].Fail("a range is [nearest, farthest]");
        // The order turns round here: the file's [1, 3] is stored with 3 first and then 1.
        table.push_back({ReadAttackData(entry), range.y, range.x});
    }
    return table;
}

AudioClips ReadClips(const Json& list) {
    AudioClips clips;
    for (const std::string& path : list.AsList<std::string>()) clips.push_back(LoadClip(path));
    return clips;
}

}  // namespace thornveil
