#include <gmock/gmock.h>

#include "engine/physics/physics_3d.hpp"
#include "support/fight_test.hpp"

namespace thornveil {
namespace {

class HitShapes : public FightTest {
protected:
    /// How many times a blade's cast, passing straight through the picture at that point, strikes the fighter.
    static int Strikes(const CombatModule& fighter, Vec2 at) {
        const Ray throughThePicture{{at, -3}, {0, 0, 1}};
        int strikes = 0;
        const LayerMask layer = LayerMask::Of(fighter.Owner().layer);
        for (const RaycastHit& hit : Physics3D::SphereCastAll(throughThePicture, 0.1f, 6, layer)) {
            strikes += &hit.object->Root() == &fighter.Owner() ? 1 : 0;
        }
        return strikes;
    }
};

/// Standing at rest, every fighter can be struck on his chest and on the crown of his head, each a single blow
/// however many of his parts lie there, and not a hand's breadth off his back, where an upright capsule reached.
TEST_F(HitShapes, BladesStrikeABodyWhereItIsDrawnAndOnce) {
    for (int opponent = 0; opponent <= GameData::kLastLevel; ++opponent) {
        Begin(opponent, 4);
        for (const CombatModule* fighter : std::initializer_list<const CombatModule*>{&Hero(), &Opponent()}) {
            SCOPED_TRACE(fighter->Owner().name);
            const Vec2 chest(fighter->_animator->Bone("Chest")->Position());
            const Vec2 head(fighter->_animator->Bone("Head")->Position());
            const Vec2 back(-fighter->FacingSign() * 0.45f, 0);
            EXPECT_EQ(Strikes(*fighter, chest), 1);
            EXPECT_EQ(Strikes(*fighter, head + Vec2(0, 0.2f)), 1);
            EXPECT_EQ(Strikes(*fighter, chest + back), 0);
            EXPECT_EQ(Strikes(*fighter, head + Vec2(0, 0.6f)), 0);
        }
    }
}

}  // namespace
}  // namespace thornveil
