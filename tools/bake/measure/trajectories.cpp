// Checks a fighter's controller against its model, and records where the blade goes in each of its attack states.

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "depfile.hpp"
#include "engine/animation/rig.hpp"
#include "engine/animation/state_machine.hpp"
#include "engine/scene/resources.hpp"
#include "measurement.hpp"

namespace thornveil::bake {
namespace {

constexpr float kFramesPerSecond = 60;

/// What an event does is each fighter's own business, so any state that has one is taken to arm the weapon.
bool MayArmWeapon(const StateMachine& machine) {
    const auto clips = machine.CurrentClips();
    return machine.Current().IsTag("Attack") ||
           std::ranges::any_of(clips, [](const WeightedClip& part) { return !part.clip->events.empty(); });
}

Table ToPoint(Vec3 point) {
    return {{"x", Rounded(point.x)}, {"y", Rounded(point.y)}, {"z", Rounded(point.z)}};
}

Table RecordFrames(StateMachine& machine, size_t state, Rig& rig) {
    const Model& model = *rig.GetModel();
    const auto weapon = model.FindBone("Weapon");
    if (!weapon) throw AssetError("the model has no bone \"Weapon\"");
    const Object& blade = *rig.Bones()[*weapon];
    const Vec3 tip{0, model.bones[*weapon].bladeLength / 2, 0};

    const float length = machine.ClipLength(state);
    const float count = std::ceil(length * kFramesPerSecond);
    Table frames = Table::array();
    Pose pose;
    for (int frame = 0; frame <= static_cast<int>(count); ++frame) {
        const float time = static_cast<float>(frame) / count;
        machine.Enter(state, 0, Entry::Normalised(time));
        machine.Sample(pose);
        rig.Apply(pose);
        frames.push_back({{"time", Rounded(time * length)},
                          {"points", {ToPoint(blade.ToWorld(-tip)), ToPoint(blade.ToWorld(tip))}}});
    }
    return frames;
}

std::filesystem::path BakeTrajectories(const std::string& fighter) {
    const auto model = Resources::Load<Model>("fighters/" + fighter + "/model");
    const auto controller = Resources::Load<Controller>("fighters/" + fighter + "/controller");
    StateMachine machine(model, controller);
    Rig& rig = BuildModel(NewObject(fighter), model);
    rig.Owner().SetLocalEuler({0, 90, 0});  // Facing right.

    Table trajectories = Table::array();
    for (size_t state = 0; state < controller->states.size(); ++state) {
        machine.Enter(state, 0, {});
        if (!MayArmWeapon(machine)) continue;
        trajectories.push_back(
            {{"name", controller->states[state].name}, {"frames", RecordFrames(machine, state, rig)}});
    }
    return WriteResource("GameData/AttackData/" + controller->name, {{"datas", trajectories}});
}

}  // namespace
}  // namespace thornveil::bake

int main(int argc, char** argv) {
    using namespace thornveil::bake;
    // The file is named after the controller, which only this tool knows, so the build keeps a stamp for it: STAMP.d
    // tells the build which file the stamp stands for.
    if (argc != 3 && argc != 4) return Usage("bake_trajectories BAKED_ASSETS FIGHTER [STAMP]");
    return Measure(argv[1], [&] {
        const std::filesystem::path written = BakeTrajectories(argv[2]);
        if (argc == 4) WriteDepfile(std::string(argv[3]) + ".d", argv[3], std::array{written});
    });
}
