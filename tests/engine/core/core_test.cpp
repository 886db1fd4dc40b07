/*
 * Checks small core types without an engine: events, curves, random numbers, JSON errors and Euler
 * angles. The handlers of the event tests mostly write letters into a string, so one comparison
 * covers which of them ran, how often and in what order.
 */
#include <gmock/gmock.h>

#include "engine/core/event.hpp"
#include "engine/core/json.hpp"
#include "engine/core/random.hpp"

namespace thornveil {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Event, RunsInOrderOverASnapshot) {
    Event<> event;
    std::string order;
    Subscription a, b, c, late;
    a = event.Subscribe([&] {
        a.Cancel();
        b.Cancel();
        late = event.Subscribe([&] { order += 'L'; });
        order += 'a';
    });
    b = event.Subscribe([&] { order += 'b'; });
    c = event.Subscribe([&] { order += 'c'; });

    // The first raise gives "ac": b is in the snapshot but cancelled before its turn, and late is
    // not in it yet. The second gives "cL".
    event.Raise();
    event.Raise();
    EXPECT_EQ(order, "accL");
}

TEST(Event, HandlersEndWithTheirScopeOrOwnerAndMayDestroyTheEvent) {
    // A Tracked object can only be made while a Lives table exists.
    const Lives lives;
    auto event = std::make_unique<Event<int>>();
    int sum = 0;
    {
        const Tracked owner;
        const Subscription scoped = event->Subscribe([&](int n) { sum += n; });
        event->Subscribe(owner, [&](int n) { sum += n; });
        event->Raise(1);
    }
    // The handler frees the event while Raise is still running. The two earlier handlers ended
    // with their scope, so the 10 is not added and sum stays at 1 + 1.
    const Subscription destroyer = event->Subscribe([&](int) { event.reset(); });
    event->Raise(10);
    EXPECT_EQ(sum, 2);
    EXPECT_FALSE(destroyer.IsActive());
}

TEST(Event, RaisedAgainFromAHandlerTakesAFreshSnapshot) {
    // The outer raise keeps its own list; the inner one sees what the outer handlers changed before it.
    Event<int> event;
    std::string order;
    Subscription outer, dropped, added;
    // The string is captured by value and read again after the inner raise, so freeing a cancelled
    // handler too early would show.
    outer = event.Subscribe([&, name = std::string("o")](int depth) {
        order += name + std::to_string(depth);
        if (depth > 0) {
            outer.Cancel();  // From inside its own inner call: it must last until the outer call returns.
            return;
        }
        added = event.Subscribe([&](int d) { order += "a" + std::to_string(d); });
        event.Raise(1);
        order += name;
    });
    dropped = event.Subscribe([&](int depth) {
        order += "d" + std::to_string(depth);
        dropped.Cancel();
    });

    event.Raise(0);
    // The outer raise writes o0, the inner one o1, d1 and a1, and the outer handler ends with o.
    // The outer snapshot still lists dropped, but it was cancelled in the inner raise, so no d0
    // follows.
    EXPECT_EQ(order, "o0o1d1a1o");
    order.clear();
    event.Raise(2);
    EXPECT_EQ(order, "a2");
}

TEST(Curve, PassesThroughItsKeysWithoutOvershootAndHoldsItsEnds) {
    // The keys are out of order on purpose, and the curve has to sort them by time.
    const Curve dip{{1, 1}, {0, 1}, {0.1f, 0.02f}, {0.8f, 0.03f}};
    EXPECT_FLOAT_EQ(dip.Evaluate(0.1f), 0.02f);
    EXPECT_EQ(dip.Evaluate(-5), 1);
    EXPECT_EQ(dip.Evaluate(5), 1);
    for (int i = 0; i <= 100; ++i) EXPECT_GE(dip.Evaluate(static_cast<float>(i) / 100), 0.0199f);

    // Unevenly spaced keys on a slope of 8 must still give a straight line: 2.5 * 8 = 20.
    const Curve line{{0, 0}, {1, 8}, {5, 40}};
    EXPECT_FLOAT_EQ(line.Evaluate(2.5f), 20);
}

TEST(Random, RepeatsWithItsSeedAndCoversItsRange) {
    Random a(7), b(7), other(8);
    EXPECT_EQ(a.Bits(), b.Bits());
    EXPECT_NE(a.Bits(), other.Bits());

    std::array<int, 4> counts{};
    // The upper bound is excluded: a 5 would give index 4, and at would throw. About 1000 draws
    // fall to each number.
    for (int i = 0; i < 4000; ++i) ++counts.at(a.Range(1, 5) - 1);
    EXPECT_THAT(counts, testing::Each(testing::Gt(900)));
}

TEST(Json, ErrorsNameTheFileAndTheEntry) {
    // The trailing comment is part of the test: the parser must accept it.
    const Json json = Json::Parse(R"({"attacks": [{"range": 1}, {"range": "far"}]} // note)", "axe.json");
    EXPECT_THAT([&] { json["attacks"][1]["range"].As<float>(); },
                ThrowsMessage<AssetError>(HasSubstr("axe.json: /attacks/1/range: expected a number")));
    EXPECT_THAT([&] { json["attacks"][0]["cost"]; }, ThrowsMessage<AssetError>(HasSubstr("\"cost\" is missing")));
    EXPECT_THAT([] { Json::Parse("{", "cut.json"); }, ThrowsMessage<AssetError>(HasSubstr("cut.json")));
}

TEST(Math, EulerAnglesSurviveARoundTrip) {
    for (const Vec3 angles : {Vec3(0, 90, 0), Vec3(0, -90, 0), Vec3(90, 0, 0), Vec3(20, -130, 75)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.01f);
    }
    // A quarter turn about y takes forward to the right, which settles the direction of rotation
    // that a round trip cannot show.
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * Vec3(0, 0, 1), Vec3(1, 0, 0)), 1e-5f);
}

}  // namespace
}  // namespace thornveil
