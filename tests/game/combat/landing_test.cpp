#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/engine.hpp"
#include "game/combat/contact.hpp"
#include "game/combat/phantom.hpp"
#include "game/enemies/dart.hpp"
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

/// The thrown blades in flight or just bounced, which are their own weapons: each the path it flew in the last step,
/// for it strikes wherever along that path it met something.
class Darts {
public:
    Segments Paths() {
        Segments paths;
        std::map<const Object*, Vec3> now;
        for (const auto& object : Engine::Current().Objects().All()) {
            if (!object->IsActiveInHierarchy() || !object->Get<ZavAI::Dart>()) continue;
            const Vec3 here = object->Position();
            const auto last = last_.find(object.get());
            paths.push_back({last == last_.end() ? here : last->second, here});
            now.emplace(object.get(), here);
        }
        last_ = std::move(now);
        return paths;
    }

private:
    std::map<const Object*, Vec3> last_;
};

/// Where one fighter's weapons and the other's blades and body stand in one frame.
struct Reach {
    Segments weapons;
    Segments blades;
    Segments body;

    /// `thrown` are the striking fighter's weapons that fly on their own.
    static Reach Of(const CombatModule& striking, const CombatModule& struck, const Segments& thrown) {
        Reach reach{Contact::Blades(striking), Contact::Blades(struck), Contact::Body(struck)};
        std::ranges::copy(Afterimages(striking), std::back_inserter(reach.weapons));
        std::ranges::copy(thrown, std::back_inserter(reach.weapons));
        return reach;
    }

    bool Meets(Vec3 at) const {
        return SeenDistance(at, weapons) <= kNear &&
               (SeenDistance(at, blades) <= kNear || SeenDistance(at, body) <= kNear + kFlesh);
    }
};

class Landing : public FightTest {};

/// Real fights, with every fighter's own model, clips and trajectories: wherever a blow shows its answer, what
/// struck and what it met are both within reach, in the frame that shows it or in the step before it, when the blow
/// met. The step before counts because some answers switch a pose at once in the same step (the assassin turns and
/// dashes away as his blade is guarded, a hurt hero starts over from his stance).
TEST_F(Landing, EveryAnswerAppearsWhereABladeMeetsABladeOrABody) {
    std::vector<std::pair<int, int>> fights;  // Opponent and seed.
    for (int opponent = 0; opponent <= GameData::kLastLevel; ++opponent) fights.emplace_back(opponent, 7);
    fights.emplace_back(2, 11);  // The shieldbearer locks blades as he arms, too near the hero for his lunge.
    for (const auto [opponent, seed] : fights) {
        Begin(opponent, 2.5f, {.framesPerSecond = 200});
        Unleash();
        const auto bot = playtest::Bot::Make("skilled", seed);
        Sparks sparks;
        Darts darts;
        int seen = 0;
        std::array<Reach, 2> before;
        game->RunUntil(
            [&] {
                bot->Play(Opponent());
                const std::array<Reach, 2> now = {Reach::Of(Hero(), Opponent(), Flashes()),
                                                  Reach::Of(Opponent(), Hero(), darts.Paths())};
                for (const Spark& spark : sparks.Fresh()) {
                    ++seen;
                    const bool met = std::ranges::any_of(now, [&](const Reach& r) { return r.Meets(spark.at); }) ||
                                     std::ranges::any_of(before, [&](const Reach& r) { return r.Meets(spark.at); });
                    EXPECT_TRUE(met) << "opponent " << opponent << ", seed " << seed << ": " << spark.kind
                                     << " with the hero in " << Hero()._animator->Current().name
                                     << " and the opponent in " << Opponent()._animator->Current().name << "; blades "
                                     << SeenDistance(spark.at, Contact::Blades(Hero())) << " "
                                     << SeenDistance(spark.at, Contact::Blades(Opponent())) << " bodies "
                                     << SeenDistance(spark.at, Contact::Body(Hero())) << " "
                                     << SeenDistance(spark.at, Contact::Body(Opponent())) << " gap "
                                     << Opponent().position().x - Hero().position().x << " at " << spark.at.x << " "
                                     << spark.at.y;
                }
                before = now;
                return Opponent().isDeath || Hero().isDeath;
            },
            40);
        EXPECT_GT(seen, 5) << "opponent " << opponent << ", seed " << seed;
    }
}

}  // namespace
}  // namespace thornveil
