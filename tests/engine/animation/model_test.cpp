/*
 * Loads the baked hero through the resource layer and checks it from three sides: its pose and
 * skinning on a built rig, the refusal of absent or damaged files, and reading ahead. The first
 * test builds a Rig from the Model, shows a clip on it and reads the joint matrices back from the
 * Skin on the rig's owner.
 */
#include <gmock/gmock.h>

#include "engine/animation/gltf_import.hpp"
#include "engine/animation/skin.hpp"
#include "engine/scene/resources.hpp"
#include "support/engine_test.hpp"

namespace thornveil {
namespace {

using ModelTest = EngineTest;

TEST_F(ModelTest, TheBakedHeroArrivesInOurSpaceWithHisMeshesOnHisBones) {
    const auto model = Resources::Load<Model>("fighters/hero/model");
    Rig& rig = BuildModel(NewObject("Hero"), model);
    // Exactly one object sits between the hips and the rig's owner.
    EXPECT_EQ(rig.Bone("Hips")->Parent()->Parent(), &rig.Owner());
    // These signs fix the axes: right is positive x and forward is positive z, so a mirrored or
    // backward import fails here.
    EXPECT_GT(rig.Bone("RightHand")->Position().x, 0);
    EXPECT_GT(rig.Bone("RightToes")->Position().z, rig.Bone("RightFoot")->Position().z);

    // The clip has to be shown first, because the joint matrices are taken once and then used for
    // every vertex.
    rig.Show(*model->FindClip("Attack1"), 0.15f);
    const auto joints = rig.Owner().Get<Skin>()->JointMatrices();
    const size_t weapon = *model->FindBone("Weapon");
    float reach = 0;  // Of the weapon's own vertices, along its bone.
    for (const Mesh& mesh : model->meshes) {
        for (const MeshVertex& vertex : mesh.vertices) {
            if (vertex.joints[0] != weapon) continue;
            // The joint matrix carries the vertex into the pose and ToLocal brings it back into
            // the bone's own space, so y measures along the bone whatever the pose is.
            reach = std::max(reach, rig.Bone("Weapon")->ToLocal(joints[weapon] * Vec4(vertex.position, 1)).y);
        }
    }
    EXPECT_NEAR(reach, model->bones[weapon].bladeLength / 2, 0.1f);
}

TEST_F(ModelTest, AMissingOrDamagedFileIsRefused) {
    EXPECT_THAT([] { Resources::Load<Model>("fighters/nobody/model"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("fighters/nobody/model.glb")));

    std::string bytes = Resources::ReadFile("fighters/hero/model.glb");
    EXPECT_THROW(ImportGltf(MappedFile::Hold(bytes.substr(0, bytes.size() / 2))), std::exception);
    // Two spaces pad the new text to the same 8 characters, so every length and offset in the file
    // still holds and only the accessor's type is wrong.
    bytes.replace(bytes.find("\"SCALAR\""), 8, "\"MAT4\"  ");  // An accessor that outgrows what it is for.
    EXPECT_THROW(ImportGltf(MappedFile::Hold(bytes)), std::exception);
}

TEST_F(ModelTest, AModelReadAheadArrivesWholeAndAMissingOneIsRefusedWhereItIsUsed) {
    Resources::ReadAhead<Model>("fighters/hero/model");
    // Reading ahead a missing file must not throw here; the error is due at the Load that needs
    // it.
    Resources::ReadAhead<Model>("fighters/nobody/model");

    const auto hero = Resources::Load<Model>("fighters/hero/model");
    const Model read = Model::Load("fighters/hero/model");
    EXPECT_EQ(hero->bones.size(), read.bones.size());
    EXPECT_EQ(hero->clips.size(), read.clips.size());
    EXPECT_EQ(hero->meshes.size(), read.meshes.size());
    // Asked twice, so that one failed load cannot change what the next one reports.
    for (int use = 0; use < 2; ++use) {
        EXPECT_THAT([] { Resources::Load<Model>("fighters/nobody/model"); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr("fighters/nobody/model.glb")));
    }
}

}  // namespace
}  // namespace thornveil
