/*
 * Tries the floor probe on one pose, then sweeps the clips of every fighter folder that holds a
 * model. The first test matters to the second: it shows that the probe does report a sunken foot,
 * without which the zeros of the sweep would prove nothing.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/scene/resources.hpp"
#include "playtest/sheets/floor_probe.hpp"
#include "support/engine_test.hpp"

namespace thornveil::playtest {
namespace {

using FloorProbeTest = EngineTest;

TEST_F(FloorProbeTest, FindsAFootThatSinks) {
    const auto model = Resources::Load<Model>("fighters/hero/model");
    Rig& rig = BuildModel(NewObject("Hero"), model);
    const FloorProbe probe(*model);
    rig.Show(*model->FindClip("Idle"), 0);
    EXPECT_EQ(probe.Measure(rig).units, 0);

    // The pose read 0 before, so lowering it by 0.1 must read about 0.1; the tolerance leaves room
    // for soles that hovered slightly.
    rig.Owner().SetLocalPosition({0, -0.1f, 0});
    const FloorProbe::Depth depth = probe.Measure(rig);
    EXPECT_NEAR(depth.units, 0.1f, 0.01f);
    EXPECT_THAT(depth.bone, testing::MatchesRegex("(Left|Right)(Foot|Toes)"));
}

TEST_F(FloorProbeTest, NoClipOfAnyFighterPutsBladeShieldOrBodyUnderTheFloor) {
    for (const auto& folder : std::filesystem::directory_iterator(Resources::FilePath("fighters"))) {
        const std::string name = folder.path().filename();
        if (!Resources::HasFile("fighters/" + name + "/model.glb")) continue;
        const auto model = Resources::Load<Model>("fighters/" + name + "/model");
        Rig& rig = BuildModel(NewObject(name), model);
        const FloorProbe probe(*model);
        for (const Clip& clip : model->clips) {
            const FloorProbe::Depth depth = probe.Deepest(rig, clip);
            // A failure here does not stop the loops, so one run lists each sinking clip.
            EXPECT_EQ(depth.units, 0) << name << " " << clip.name << ": " << depth.bone;
        }
    }
}

}  // namespace
}  // namespace thornveil::playtest
