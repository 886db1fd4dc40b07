/*
 * Builds an opponent's body through RigFighter, then copies the tuning that came back with it into
 * the combat component and its movement.
 */
#include "content/fighters/opponent_rig.hpp"

namespace thornveil {

FighterRig RigOpponent(ZavAI::ComBatAI_A& opponent, const std::string& folder) {
    FighterRig rig = RigFighter(opponent, folder);
    const Json& tuning = rig.tuning;
    opponent._audioClips = ReadClips(tuning["sounds"]);
    opponent.parameters = {
        .attributes = ReadAttributes(tuning["attributes"]),
        .mass = tuning["mass"].As<float>(),
        .maxTolerance = tuning["maxTolerance"].As<float>(),
        .attackInterval = tuning["attackInterval"].As<float>(),
    };

    ZavAI::MovingModule& movement = opponent._mobileModules;
    // The nearer distance comes first: [2, 4] gives a minimum of 2 and a maximum of 4.
    const auto band = tuning["idleDistance"].As<Vec2>();
    movement.distance_Min = band.x;
    movement.distance_Max = band.y;
    movement.Interval_Dash = tuning["dashInterval"].As<float>();
    return rig;
}

}  // namespace thornveil
