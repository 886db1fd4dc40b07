/*
 * Gives the controls their resting values and sets them from words and numbers in a line. A table
 * maps each word to neighbouring channels, so a control's numbers are simply written one after
 * another from its first channel.
 */
#include "motion/controls.hpp"

#include <algorithm>
#include <optional>

namespace thornveil::bake {
namespace {

struct Control {
    std::string_view name;
    Channel first;
    // Numbers past this count are optional, and a channel that gets none keeps its value.
    int required;
    int allowed;
    /// Some controls take a limb over from another: `weight` says which of the two has it.
    std::optional<Channel> weight;
    float weightValue = 0.0f;
};

constexpr Control kControls[] = {
    {"hips", kHipsForward, 2, 2},
    {"lean", kLean, 1, 1},
    {"bend", kBend, 1, 1},
    {"twist", kTwist, 1, 1},
    {"head", kNod, 1, 1},
    {"lfoot", kLeftFootForward, 1, 3},
    {"rfoot", kRightFootForward, 1, 3},
    {"gait", kGaitSpeed, 1, 3},
    {"hand", kHandAngle, 2, 3, kTouchWeight, 0.0f},
    {"touch", kTouchForward, 2, 3, kTouchWeight, 1.0f},
    {"blade", kBladeAngle, 1, 2},
    {"edge", kEdge, 1, 1},
    {"off", kOffAngle, 2, 3, kHiltWeight, 0.0f},
    {"hilt", kHiltShift, 0, 1, kHiltWeight, 1.0f},
    {"shield", kShieldAngle, 1, 2, kShieldWeight, 1.0f},
    {"spin", kSpin, 1, 1},
    {"roll", kRoll, 1, 1},
    {"lift", kLift, 1, 1},
};

// Sets the foot flat on the floor: the height and the pitch follow the forward channel.
void PlantFoot(Channel forward, float place, Controls& controls) {
    controls[forward] = place;
    controls[forward + 1] = controls[forward + 2] = 0.0f;
}

}  // namespace

Controls RestControls() {
    Controls rest{};
    rest[kHipsHeight] = kStandardLegLength;
    rest[kGaitGroundShare] = 0.55f;
    rest[kGaitLift] = 0.1f;
    // Straight down, as angles are measured up from straight ahead.
    rest[kHandAngle] = rest[kOffAngle] = -90.0f;
    rest[kHandReach] = rest[kOffReach] = 0.95f;
    rest[kHandDepth] = 0.25f;
    rest[kOffDepth] = -0.25f;
    rest[kTouchShare] = 0.4f;
    return rest;
}

bool ApplyControl(std::string_view word, SourceLine& line, Controls& controls) {
    if (word == "feet") {
        PlantFoot(kLeftFootForward, line.Number(), controls);
        PlantFoot(kRightFootForward, line.Number(), controls);
        return true;
    }
    const bool adds = word.starts_with('+');
    const auto* control = std::ranges::find(kControls, word.substr(adds ? 1 : 0), &Control::name);
    if (control == std::end(kControls)) return false;

    // "hand 30 0.9 lean 5" stops after two numbers, because a word follows, and leaves the depth
    // alone.
    for (int i = 0; i < control->allowed && (i < control->required || line.AtNumber()); ++i) {
        float& value = controls[control->first + i];
        // With lean at 10, "+lean 5" gives 15 and "lean 5" gives 5.
        value = line.Number() + (adds ? value : 0.0f);
    }
    // Naming "touch" hands the arm to the touch target and "hand" takes it back. Adding only
    // adjusts numbers, so it leaves the choice as it is.
    if (control->weight && !adds) controls[*control->weight] = control->weightValue;
    return true;
}

}  // namespace thornveil::bake
