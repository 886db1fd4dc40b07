#include <gmock/gmock.h>

#include "game/combat/contact.hpp"

namespace thornveil {
namespace {

using Contact::Segment;

float Apart(Vec3 point, const Segment& segment) {
    return Contact::NearestTo({point, point}, std::span(&segment, 1)).second;
}

/// A bone from hip to knee, and a guard held up before him.
const std::vector<Segment> kBody{{{0, 1, 0}, {0.1f, 0.5f, 0}}};
const Segment kGuard{{2.011f, 1.087f, 0}, {2.227f, 2.033f, 0}};

TEST(WhereItLands, AGuardedBlowIsSeenHalfwayBetweenTheBlades) {
    // A blade held up a quarter of a unit beside the guard, at a slant in depth.
    const Segment blade{{2.4010663f, 0.791697323f, 0.861119628f}, {2.41560984f, 1.72523344f, 0.742721915f}};
    for (const HitType answer : {HitType::格挡, HitType::破招, HitType::招架}) {
        const Vec3 at = Contact::WhereItLands({blade, blade, kBody, {kGuard}}, answer);
        const float gap = Contact::NearestTo(blade, std::span(&kGuard, 1)).second;
        EXPECT_NEAR(Apart(at, blade), gap / 2, 0.01f) << static_cast<int>(answer);
        EXPECT_NEAR(Apart(at, kGuard), gap / 2, 0.01f) << static_cast<int>(answer);
    }
}

TEST(WhereItLands, ABlowThatPassesNearerTheBodyIsSeenWhereItFirstReachedIt) {
    // Through the step the blade swept down across the thigh; the guard stands far off.
    const Segment before{{0.6f, 0.8f, 0}, {0.05f, 0.8f, 0}};
    const Segment now{{0.6f, 0.6f, 0}, {-0.2f, 0.6f, 0}};
    for (const HitType answer : {HitType::击中, HitType::格挡, HitType::招架}) {
        const Vec3 at = Contact::WhereItLands({now, before, kBody, {kGuard}}, answer);
        EXPECT_LT(Apart(at, before), 0.01f) << static_cast<int>(answer);
        EXPECT_LT(Apart(at, kBody.front()), 0.01f) << static_cast<int>(answer);
    }
}

}  // namespace
}  // namespace thornveil
