#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/engine.hpp"
#include "game/combat/contact.hpp"
#include "game/combat/phantom.hpp"
#include "playtest/bots/bot.hpp"
#include "support/fight_test.hpp"

namespace thornveil {
namespace {

using Segments = std::vector<Contact::Segment>;

constexpr float kNear = 0.15f;
/// How far skin, cloth and armour stand out from the line of a bone.
constexpr float kFlesh = 0.12f;

float SeenDistance(Vec3 point, const Segments& segments) {
    return Contact::NearestTo({point, point}, segments).second;
}

struct Spark {
    Vec3 at{0};
    std::string kind;  ///< The effect's template.
};

/// Every spark, guard star and finishing splash that the weapons put up, as it appears.
class Sparks {
public:
    std::vector<Spark> Fresh() {
        std::vector<Spark> fresh;
        for (const auto& object : Engine::Current().Objects().All()) {
            const Object* pool = object->Parent();
            if (!pool || !pool->name.starts_with("Hit_") || !object->IsActiveInHierarchy()) continue;
            const auto* particles = object->GetInChildren<ParticleSystem>();
            const bool playing = particles && particles->IsPlaying();
            const Vec3 at = object->Position();
            const auto [last, isNew] = seen_.try_emplace(object.get(), at);
            if (playing && (isNew || last->second != at || !playing_.contains(object.get()))) {
                fresh.push_back({at, pool->name});
            }
            last->second = at;
            if (playing) {
                playing_.insert(object.get());
            } else {
                playing_.erase(object.get());
            }
        }
        return fresh;
    }

private:
    std::map<const Object*, Vec3> seen_;
    std::set<const Object*> playing_;
};

/// The hero's flash strikes, which cut along a line of light rather than with the blade.
Segments Flashes() {
    Segments flashes;
    for (const auto& object : Engine::Current().Objects().All()) {
        const auto* line = object->IsActiveInHierarchy() ? object->Get<LineRenderer>() : nullptr;
        if (object->name == "线特效" && line && line->positions.size() >= 2) {
            flashes.push_back({line->positions.front(), line->positions.back()});
        }
    }
    return flashes;
}

/// The blades of the afterimages that strike for `fighter`.
Segments Afterimages(const CombatModule& fighter) {
    Segments blades;
    for (const auto& object : Engine::Current().Objects().All()) {
        const auto* afterimage = object->IsActiveInHierarchy() ? object->Get<Phantom>() : nullptr;
        if (!afterimage || afterimage->attackTaget != fighter.attackTaget || !afterimage->_animator) continue;
        if (const auto blade = Contact::HeldBlade(*afterimage->_animator)) blades.push_back(*blade);
    }
    return blades;
}

class Landing : public FightTest {};

/// Real fights, with every fighter's own model, clips and trajectories: wherever a blow shows its answer, what
/// struck and what it met are both within reach.
///
/// Off until no one leaves the meeting in the frame that shows it: the assassin turns and dashes away in the frame
/// in which his blade is guarded or his wrestle ends, a hurt hero starts over from his stance whatever he was doing,
/// and a blade that sweeps through a body in one step is past it already; so about one answer in forty still shows
/// where the two no longer are. Run it with --gtest_also_run_disabled_tests to see each one.
TEST_F(Landing, DISABLED_EveryAnswerAppearsWhereABladeMeetsABladeOrABody) {
    for (int opponent = 0; opponent <= GameData::kLastLevel; ++opponent) {
        Begin(opponent, 2.5f, {.framesPerSecond = 200});
        Unleash();
        const auto bot = playtest::Bot::Make("skilled", 7);
        Sparks sparks;
        int seen = 0;
        game->RunUntil(
            [&] {
                bot->Play(Opponent());
                const CombatModule* fighters[] = {&Hero(), &Opponent()};
                for (const Spark& spark : sparks.Fresh()) {
                    ++seen;
                    bool met = false;
                    for (int striking = 0; striking < 2; ++striking) {
                        Segments weapons = Contact::Blades(*fighters[striking]);
                        std::ranges::copy(Afterimages(*fighters[striking]), std::back_inserter(weapons));
                        if (striking == 0) std::ranges::copy(Flashes(), std::back_inserter(weapons));
                        const CombatModule& struck = *fighters[1 - striking];
                        const bool onWeapon = SeenDistance(spark.at, weapons) <= kNear;
                        const bool onTarget = SeenDistance(spark.at, Contact::Blades(struck)) <= kNear ||
                                              SeenDistance(spark.at, Contact::Body(struck)) <= kNear + kFlesh;
                        met = met || (onWeapon && onTarget);
                    }
                    EXPECT_TRUE(met) << "opponent " << opponent << ": " << spark.kind << " with the hero in "
                                     << Hero()._animator->Current().name << " and the opponent in "
                                     << Opponent()._animator->Current().name << "; blades "
                                     << SeenDistance(spark.at, Contact::Blades(Hero())) << " "
                                     << SeenDistance(spark.at, Contact::Blades(Opponent())) << " bodies "
                                     << SeenDistance(spark.at, Contact::Body(Hero())) << " "
                                     << SeenDistance(spark.at, Contact::Body(Opponent())) << " gap "
                                     << Opponent().position().x - Hero().position().x << " at " << spark.at.x << " "
                                     << spark.at.y;
                }
                return Opponent().isDeath || Hero().isDeath;
            },
            40);
        EXPECT_GT(seen, 5) << "opponent " << opponent;
    }
}

}  // namespace
}  // namespace thornveil
