#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/fault.hpp"
#include "engine/core/handle.hpp"

namespace thornveil {
namespace {

/// A role that something tracked plays, as a lower room declares it. It comes second, so its address differs.
struct Role {
    virtual ~Role() = default;
    virtual int Answer() const { return 42; }
};
struct Actor final : Tracked, Role {
    using Tracked::Retire;
};

// A handle is made on purpose and read on purpose; between handles of one object it converts freely.
static_assert(std::is_constructible_v<Ref<Actor>, Actor&>);
static_assert(!std::is_convertible_v<Actor&, Ref<Actor>> && !std::is_convertible_v<Actor*, Ref<Actor>>);
static_assert(!std::is_constructible_v<Ref<Actor>, Actor*>);
static_assert(!std::is_convertible_v<Ref<Actor>, Actor*> && !std::is_convertible_v<Ref<Actor>, bool>);
static_assert(std::is_convertible_v<Ref<Actor>, Ref<Role>> && !std::is_convertible_v<Ref<Role>, Ref<Actor>>);

/// A table of its own, as each world has.
struct RefTest : testing::Test {
    Lives lives;
};

TEST_F(RefTest, ToAnObjectOrToItsRoleEmptiesWhenTheObjectEnds) {
    using Ending = std::function<void(std::unique_ptr<Actor>&)>;
    const std::pair<const char*, Ending> endings[] = {
        {"freed", [](auto& actor) { actor.reset(); }},
        {"retired ahead of its destructor", [](auto& actor) { actor->Retire(); }},
        {"freed, and its slot given to another", [](auto& actor) { actor = std::make_unique<Actor>(); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        auto actor = std::make_unique<Actor>();
        Role* const role = actor.get();
        const Ref<Actor> whole(*actor);
        const Ref<Role> fromRole = RefTo(role);
        const Ref<Role> fromWhole = whole;
        EXPECT_EQ(fromRole.Get(), role);
        EXPECT_EQ(fromWhole.Get(), role);
        EXPECT_EQ(fromRole->Answer(), 42);

        end(actor);
        EXPECT_FALSE(whole || fromRole || fromWhole);
        EXPECT_THROW(fromRole->Answer(), Fault);
        EXPECT_THROW(whole->Answer(), Fault);
    }
}

TEST_F(RefTest, OnlyTheNewestOfASlotsObjectsReadsAsAlive) {
    std::vector<Ref<Actor>> refs;
    for (int i = 0; i < 1000; ++i) {
        Actor actor;
        refs.push_back(RefTo(actor));
        EXPECT_EQ(refs.back().Get(), &actor);
    }
    Actor last;
    for (const Ref<Actor>& ref : refs) EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<Actor>(last));
}

TEST_F(RefTest, EmptyFromTheStartThrowsOnlyWhenReachedThrough) {
    for (const Ref<Role>& empty : {Ref<Role>(), Ref<Role>(nullptr), RefTo(static_cast<Role*>(nullptr))}) {
        EXPECT_EQ(empty.Get(), nullptr);
        EXPECT_THROW(empty->Answer(), Fault);
    }
}

TEST_F(RefTest, HandlesAreEqualWhenTheyReadTheSame) {
    auto first = std::make_unique<Actor>();
    const Actor second;
    const Ref<Actor> toFirst(*first);
    const Ref<Role> firstAsRole = toFirst;
    EXPECT_EQ(firstAsRole, RefTo(first.get()));
    EXPECT_NE(toFirst, RefTo(second));

    first.reset();
    EXPECT_EQ(toFirst, Ref<Actor>());
    EXPECT_NE(toFirst, RefTo(second));
}

TEST_F(RefTest, ASlotWhoseGenerationsRunOutIsNeverHandedOutAgain) {
    // The slot is the same each time round, so the last of these ends its last generation.
    auto actor = std::make_unique<Actor>();
    const Ref<Actor> firstOfTheSlot(*actor);
    for (int lives = 1; lives < 0xFFFF; ++lives) actor = std::make_unique<Actor>();
    const Ref<Actor> lastOfTheSlot(*actor);
    actor.reset();

    // Handed out again, the slot would give one of these a generation of none, and the other the first one's.
    Actor after, later;
    EXPECT_TRUE(Ref<Actor>(after) && Ref<Actor>(later));
    EXPECT_FALSE(firstOfTheSlot || lastOfTheSlot);
}

TEST(Lives, EachWorldKeepsATableOfItsOwnAndNothingTrackedIsMadeOutsideOne) {
    EXPECT_THROW({ const Tracked orphan; }, Fault);

    const Lives outer;
    Tracked old;
    const Ref<Tracked> toOld(old);
    std::unique_ptr<Tracked> stray;
    Ref<Tracked> toStray;
    {
        const Lives inner;
        stray = std::make_unique<Tracked>();
        toStray = RefTo(*stray);
        for (int i = 0; i < 3; ++i) {
            Tracked newcomer;
            EXPECT_TRUE(Ref<Tracked>(newcomer));
        }
        EXPECT_TRUE(toOld && toStray);
    }
    // What outlives its table reads as gone, and ends without reaching the table.
    EXPECT_FALSE(toStray);
    stray.reset();
    Tracked afterwards;  // In the outer table again, not in the one that has gone.
    EXPECT_TRUE(toOld && Ref<Tracked>(afterwards));
}

}  // namespace
}  // namespace thornveil
