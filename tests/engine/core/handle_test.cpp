#include <gtest/gtest.h>

#include <functional>
#include <memory>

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

TEST(Ref, ToAnObjectOrToItsRoleEmptiesWhenTheObjectEnds) {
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
        const Ref<Actor> whole = *actor;
        const Ref<Role> fromRole = role;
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

TEST(Ref, OnlyTheNewestOfASlotsObjectsReadsAsAlive) {
    std::vector<Ref<Actor>> refs;
    for (int i = 0; i < 1000; ++i) {
        Actor actor;
        refs.emplace_back(actor);
        EXPECT_EQ(refs.back().Get(), &actor);
    }
    Actor last;
    for (const Ref<Actor>& ref : refs) EXPECT_FALSE(ref);
    EXPECT_TRUE(Ref<Actor>(last));
}

TEST(Ref, EmptyFromTheStartThrowsOnlyWhenReachedThrough) {
    for (const Ref<Role>& empty : {Ref<Role>(), Ref<Role>(nullptr), Ref<Role>(static_cast<Role*>(nullptr))}) {
        EXPECT_EQ(empty.Get(), nullptr);
        EXPECT_THROW(empty->Answer(), Fault);
    }
}

}  // namespace
}  // namespace thornveil
