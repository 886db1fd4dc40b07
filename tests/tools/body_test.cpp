/*
 * Builds bodies from short texts and measures the meshes that come out. BodyFrom writes the text
 * to a temporary folder and builds from there, so each test passes through the real file reader.
 * Volume shows whether a solid is closed and faces outward, and ShareOf how much a bone moves a
 * vertex. The last test feeds in faulty texts and checks the messages.
 */
#include "body.hpp"

#include <fstream>
#include <set>

#include <gmock/gmock.h>

#include "engine/core/temp_folder.hpp"

namespace thornveil::bake {
namespace {

Body BodyFrom(const std::string& text) {
    const TempFolder folder;
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before BuildBody reads it.
    std::ofstream(folder.Path() + "/body.txt") << text;
    return BuildBody(folder.Path());
}

/// Positive for a closed mesh whose faces look outward.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.positions[mesh.indices[i + n]]; };
        // Each triangle adds the signed volume of the tetrahedron it forms with the origin. On a
        // closed mesh the parts outside cancel, wherever the origin lies, and reversed faces turn
        // the sum negative.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

float ShareOf(const Mesh& mesh, std::size_t vertex, int bone) {
    float share = 0;
    for (int slot = 0; slot < 4; ++slot) share += mesh.joints[vertex][slot] == bone ? mesh.weights[vertex][slot] : 0;
    return share;
}

TEST(BodyFile, SolidsAreClosedAndFaceOutwardHoweverTheyAreWritten) {
    // Four sides at radius 1 make a square of area 2, so a height of 1 gives 2. The tube that
    // narrows to a point over 3 gives 2 * 3 / 3 = 2, the mirrored one counts twice, and the
    // L-shaped plate has area 3. Reversed rows must give the same sign.
    const std::pair<const char*, float> solids[] = {
        {"loft #ffffff sides 4\n Hips 0 0 0 1 1\n 0 1 0 1 1", 2},
        {"loft #ffffff sides 4\n Hips 0 1 0 1 1\n 0 0 0 1 1", 2},
        {"tube #ffffff sides 4\n Grip 0 0 0 1 1\n 0 0 3 0 0", 2},
        {"tube #ffffff sides 4 mirror\n Hips 1 0 0 1 1\n 2 0 0 1 1", 4},
        {"plate #ffffff Hips thick 1 bevel .001 #ffffff\n 0 0  2 0  2 1  1 1  1 2  0 2", 3},
        {"plate #ffffff Hips thick 1 bevel .001 #ffffff\n 0 2  1 2  1 1  2 1  2 0  0 0", 3},
    };
    for (const auto& [text, volume] : solids) EXPECT_NEAR(Volume(BodyFrom(text).meshes[0]), volume, 0.01f) << text;
}

TEST(BodyFile, EachSideFollowsItsOwnLimbsAndJointsAreShared) {
    const Mesh knees =
        BodyFrom("loft #ffffff mirror\n RightLowerLeg:0 0 0 0 .05 .05\n RightLowerLeg:0.5 0 0 0 .05 .05").meshes[0];
    for (std::size_t i = 0; i < knees.positions.size(); ++i) {
        const int shin = knees.positions[i].x > 0 ? kRightLowerLeg : kLeftLowerLeg;
        // Above 0.5 lies the ring at the joint, where the shin holds only half the weight. The
        // mirrored half must follow the left shin.
        EXPECT_FLOAT_EQ(ShareOf(knees, i, shin), knees.positions[i].y > 0.5f ? 0.5f : 1);
    }

    const Mesh skirt = BodyFrom("loft #ffffff sides 4 drape 1\n Hips 0 .2 0 .2 .2\n 0 -.3 0 .2 .2").meshes[0];
    for (std::size_t i = 0; i < skirt.positions.size(); ++i) {
        const Vec3 at = skirt.positions[i];
        const float onLegs = at.y < 1 ? 1 : 0;
        // On the lower ring the right leg's share runs with x: 0.5 + 0.2 / 0.4 = 1 at the right
        // edge, 0.5 in the middle and 0 at the left edge. The upper ring stays wholly on the hips.
        EXPECT_NEAR(ShareOf(skirt, i, kRightUpperLeg), onLegs * (0.5f + at.x / 0.4f), 1e-4f);
        EXPECT_NEAR(ShareOf(skirt, i, kHips), 1 - onLegs, 1e-4f);
    }
}

TEST(BodyFile, PaintStaysInItsOutlineOnTheSideThatFacesThePainter) {
    const Mesh mesh =
        BodyFrom("loft #000000\n Armature 0 0 0 1 1\n 0 1 0 1 1\npaint #ff0000 Armature front\n -.5 .2  .5 .2  0 .8")
            .meshes[0];
    int painted = 0;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        if (mesh.colours[i].r == 0) continue;
        ++painted;
        // The far side of the loft has negative z, so paint that went through would fail here.
        EXPECT_GT(mesh.positions[i].z, 0.75f);
        EXPECT_NEAR(mesh.positions[i].y, 0.5f, 0.31f);
    }
    // Without this, a mesh with no paint at all would pass the loop.
    EXPECT_GE(painted, 3);
}

TEST(BodyFile, MirroredPaintStaysOnAShapeThatIsOffToOneSide) {
    const Body body =
        BodyFrom("plate #000000 Grip thick .02\n 0 0  1 0  0 1\npaint #ff0000 Grip side mirror\n .1 .1  .2 .1  .1 .2");
    const Mesh& mesh = body.meshes[0];
    std::set<bool> sides;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        // Measured from the weapon bone, not the body's middle, since the mirrored paint must
        // reach both faces of this one thin plate.
        const float across = mesh.positions[i].x - body.skeleton[kWeapon].position.x;
        EXPECT_LT(std::abs(across), 0.02f);
        if (mesh.colours[i].r > 0) sides.insert(across > 0);
    }
    EXPECT_EQ(sides.size(), 2u);
}

TEST(BodyFile, FaultsNameTheLineAndTheEntry) {
    // A bad word is reported on its own line, but a fault of a whole entry, such as coinciding
    // rings, on the line that opens it. An unknown opening word counts as part of the entry
    // before, hence 'size' in the message about 'lofft'.
    const std::pair<const char*, const char*> faults[] = {
        {"loft #ffffff\n Tail 0 0 0 1 1", "body.txt:2: loft: there is no bone 'Tail'"},
        {"\ntube mauve", "body.txt:2: tube: 'mauve' is neither"},
        {"loft #ffffff sids 4", "body.txt:1: loft: there is no option 'sids'"},
        {"size shin .4\nlofft #ffffff", "body.txt:2: size: 'lofft' has no meaning"},
        {"tube #ffffff\n Hips 0 0 0 1 1\n 0 0 0 1 1", "body.txt:1: tube: two of its rings"},
        {"paint #ffffff Head front\n 0 0 1 0 0 1", "body.txt:1: paint: misses"},
        {"include body.txt", "include each other"},
    };
    for (const auto& [text, message] : faults) {
        EXPECT_THAT([&] { BodyFrom(text); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace thornveil::bake
