/*
 * Plays one endless run kill by kill and samples the object count and resident memory after each
 * kill, so that steady growth shows in the report. With --heal the hero is refilled after each
 * frame played and strengthened after each kill, which lets the run go on longer.
 */
#include <unistd.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "playtest/commands.hpp"
#include "playtest/fights.hpp"

namespace thornveil::playtest {

namespace {

long ResidentKilobytes() {
    long pages = 0, resident = 0;
    // The second field of statm counts resident pages: 5000 pages of 4096 bytes are 20000
    // kilobytes. If the file cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / 1024;
}

Report BuffLevels() {
    Report levels = Report::object();
    for (int id = 1; id <= std::ssize(PlayerBuff::playerBuffList()); ++id) {
        // Ids start at 1, and a buff that is not held is left out.
        if (const PlayerBuff* held = PlayerBuff::HeldBy(Session::Hero(), id)) levels[std::to_string(id)] = held->level;
    }
    return levels;
}

/// An opponent's health and his defence each grow by a tenth a kill, so the hero's attack keeps up with both.
void KeepUp(Attributes_Characters attributes, int kills) {
    // After 10 kills the growth is 2 and the attack is four times its base. The attributes are a
    // copy of the starting ones, so growth does not compound from kill to kill.
    const float growth = 1 + static_cast<float>(kills) / 10;
    attributes.Set(AttributesType::ATK, attributes[AttributesType::ATK] * growth * growth);
    Session::Hero().SetBaseAttributes(attributes);
}

void Refill() {
    Main_Combat& hero = Session::Hero();
    // A dead hero gets nothing back, so the loss stands.
    if (!hero.isDeath) hero.HP = static_cast<float>(hero.MaxHP());
}

}  // namespace

Report RunEndless(const Arguments& arguments) {
    const auto seed = static_cast<std::uint64_t>(arguments.Integer("--seed", 1));
    const auto bot = Bot::Make(arguments.Text("--bot"), seed);
    const bool heals = arguments.Has("--heal");
    Random whim(seed);

    const Subscription echo = Log::EchoToStderr();
    Session session({.seed = seed});
    Referee referee(session);
    session.ReachChoiceScreen();
    session.Click("Endless");
    session.Run(0.2f);
    session.StartFight();
    const Subscription healing = heals ? session.framePlayed.Subscribe(Refill) : Subscription();
    // Taken before the first kill, as the base for every later KeepUp.
    const Attributes_Characters ownAttributes = Session::Hero().baseAttributes;

    int kills = 0;
    std::vector<std::size_t> liveObjects;
    std::vector<long> residentKilobytes;
    FightOutcome outcome;
    // The count is tested first, so no further fight is played once the target is met.
    while (kills < arguments.Integer("--kills") && (outcome = PlayOut(session, *bot, referee)).won) {
        ++kills;
        if (heals) KeepUp(ownAttributes, kills);
        AwaitNextOpponent(session, whim);
        liveObjects.push_back(Engine::Current().Objects().All().size());
        residentKilobytes.push_back(ResidentKilobytes());
    }
    // The buffs and the opponent's name are read before the result is dismissed, while the fight's
    // objects are still the current ones.
    const Report buffs = BuffLevels();
    const std::string lastOpponent = Session::Opponent()->Owner().name;
    if (outcome.lost) session.DismissResult();

    return {{"kills", kills},
            {"buffs", buffs},
            {"stalls", referee.stalls},
            {"errors", session.Errors()},
            {"last_opponent", lastOpponent},
            {"live_objects", liveObjects},
            {"resident_kb", residentKilobytes}};
}

}  // namespace thornveil::playtest
