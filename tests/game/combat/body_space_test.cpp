/*
 * Checks the rule that keeps two fighters from standing inside each other, first as plain
 * arithmetic on speed, slide and gap, then in a played fight. A move is judged by where it would
 * end, so a walk is stopped while a long dash may pass through.
 */
#include <gmock/gmock.h>

#include "engine/input/input.hpp"
#include "game/combat/body_space.hpp"
#include "game/data/motion.hpp"
#include "support/engine_test.hpp"
#include "support/fight_test.hpp"

namespace thornveil {
namespace {

using enum KeyCode;
using playtest::Session;

class BodySpaceRule : public EngineTest {};

TEST_F(BodySpaceRule, OnlyAMoveThatWouldEndInsideTheOtherIsCut) {
    constexpr float kStandoff = 0.6f;
    struct Case {
        float slide, gap;
        bool cut;
    };
    for (const auto& [slide, gap, cut] : {
             Case{0.1f, 2, false},     // far off
             Case{5, 2, false},        // carried out on the far side
             Case{1.8f, 2, true},      // would stop inside him
             Case{0.1f, 0.65f, true},  // a walk that reaches his edge
             Case{0.1f, 0.4f, true},   // already inside: no deeper
         }) {
        const float speed = Extend_C::D_F().Evaluate(slide);
        const float allowed = BodySpace::Allowed(speed, slide, gap, kStandoff);
        EXPECT_EQ(allowed < speed, cut) << slide << " " << gap;
        // D_F turns a distance into a speed and F_D turns it back. A slide of 1.8 over a gap of 2
        // may keep 1.4, and from 0.4, inside the standoff, nothing is left.
        if (cut) EXPECT_LE(Extend_C::F_D().Evaluate(allowed), std::max(gap - kStandoff, 0.0f) + 0.01f) << gap;
    }
    // Less than the sum of the radii, 0.8, so the bodies may overlap a little.
    EXPECT_FLOAT_EQ(BodySpace::Standoff(0.3f, 0.5f), 0.65f);
}

class BodyMeetsBody : public FightTest {
protected:
    float Gap() const { return Opponent().position().x - Hero().position().x; }
    float Standoff() const {
        return BodySpace::Standoff(Hero().Owner().Get<BodySpace>()->radius,
                                   Opponent().Owner().Get<BodySpace>()->radius);
    }
};

TEST_F(BodyMeetsBody, AWalkStopsAtHisEdgeAndADashGoesThrough) {
    Begin(0, 3);
    Session::Press(RightArrow);
    game->Run(2);
    EXPECT_GT(Gap(), Standoff() - 0.05f);
    // The upper bound shows that the walk did close in from 3.
    EXPECT_LT(Gap(), Standoff() + 0.3f);

    game->Tap(Z);
    game->Run(1);
    Session::Release(RightArrow);
    EXPECT_LT(Gap(), 0) << "the dash carries him out on the far side";
}

}  // namespace
}  // namespace thornveil
