/*
 * Holds the two simple bots and the factory that picks a bot by name. Each frame a bot's Decide
 * only plans keys through `hands`; the base class's Play then sends them.
 */
#include "playtest/bots/bot.hpp"

#include "game/enemies/combat_ai_a.hpp"
#include "game/hero/main.hpp"
#include "playtest/arguments.hpp"
#include "playtest/bots/skilled.hpp"

namespace thornveil::playtest {

namespace {

/// Walks up and taps attack.
class Masher final : public Bot {
    using Bot::Bot;

    void Decide(const ZavAI::ComBatAI_A& opponent) override {
        constexpr float kReach = 2.2f;
        const Main_Combat& hero = Main::GetCombat();
        const float gap = opponent.position().x - hero.position().x;
        // A negative product means that the hero faces away, so he is steered round even within
        // reach.
        if (std::abs(gap) > kReach || gap * hero.FacingSign() < 0) {
            // Steering lasts a single frame, so it is asked for anew until he is close and turned.
            // A tap still waiting counts as busy, which keeps later frames from postponing it.
            hands.Steer(gap);
        } else if (!hands.IsBusy(kAttackKey)) {
            hands.Tap(kAttackKey, random_.Range(0.06f, 0.14f));
        }
    }
};

/// Presses and holds anything.
class Flailer final : public Bot {
    using Bot::Bot;

    void Decide(const ZavAI::ComBatAI_A& /*opponent*/) override {
        constexpr float kPressesPerSecond = 6;
        // Attack is listed twice, which gives it two of the nine places.
        constexpr std::array kKeys{kAttackKey,          kAttackKey,       kDashKey,
                                   kGuardKey,           kPhantomKey,      KeyCode::LeftArrow,
                                   KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::DownArrow};
        // Scaling by the frame time keeps the rate at about six a second: at 60 frames a second
        // the chance is 0.1 a frame.
        if (!random_.Chance(kPressesPerSecond * Time().UnscaledDeltaTime())) return;
        const KeyCode key = random_.Pick(kKeys);
        if (!hands.IsBusy(key))
            hands.Hold(key, random_.Chance(0.7f) ? random_.Range(0.02f, 0.3f) : random_.Range(0.3f, 2.5f));
    }
};

}  // namespace

std::unique_ptr<Bot> Bot::Make(std::string_view name, std::uint64_t seed) {
    // The base class's empty Decide makes the idle bot.
    if (name == "idle") return std::make_unique<Bot>(seed);
    if (name == "masher") return std::make_unique<Masher>(seed);
    if (name == "skilled") return std::make_unique<Skilled>(seed);
    if (name == "random") return std::make_unique<Flailer>(seed);
    throw UsageError(fmt::format("no bot '{}': idle, masher, skilled or random", name));
}

}  // namespace thornveil::playtest
