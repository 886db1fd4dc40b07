/*
 * Drives one session of the game from the consent screen to the test scene and saves a numbered
 * PNG at each stop. RunShots makes the folder and starts a Tour, whose Run calls the stages in a
 * fixed order. Each stage clicks on from the screen where the one before it ended, so moving one
 * means checking the clicks of its neighbours. Shoot saves a picture and records its file name,
 * while Watch steps the session and draws in the same loop. The report carries those names with
 * the referee's stalls and the session's errors.
 */
#include <filesystem>

#include <nlohmann/json.hpp>

#include "content/fighters/opponents.hpp"
#include "engine/app/offscreen_surface.hpp"
#include "engine/ui/pointers.hpp"
#include "game/adverts/tap_ad_reward_video_ad.hpp"
#include "game/data/global_variables.hpp"
#include "playtest/commands.hpp"
#include "playtest/exhibit_tour.hpp"
#include "playtest/fights.hpp"

namespace thornveil::playtest {

namespace {

// How long MidFight plays without drawing before it starts to wait for a blow, unless a death ends
// that stretch sooner.
constexpr float kWarmUpSeconds = 6;

/// Plays through the game and takes a picture of each screen on the way.
class Tour {
public:
    Tour(std::string folder, int width, int height, std::uint64_t seed)
        : folder_(std::move(folder)), seed_(seed), session_({.seed = seed}), surface_(width, height) {}

    Report Run() {
        Launch();
        ChoiceScreen();
        Settings();
        Story();
        DebugConsole();
        for (int index = 0; index <= GameData::kLastLevel; ++index) Duel(index);
        Endless();
        TestScene();
        return {{"pictures", pictures_}, {"stalls", referee_.stalls}, {"errors", session_.Errors()}};
    }

private:
    void Shoot(const std::string& name) {
        // The number is the count of pictures already taken, so the first file is 00-consent.png
        // and the names sort in the order of the tour, up to 99.
        const std::string file = fmt::format("{:02}-{}.png", pictures_.size(), name);
        surface_.SavePng(folder_ + "/" + file);
        pictures_.push_back(file);
    }

    /// Cloth and particles move only in frames that are drawn.
    void Watch(float seconds, Bot* bot = nullptr) {
        float shown = 0;
        // Time is added after each frame, so the last one may overshoot: with frames of 0.04 s, a
        // watch of 0.1 s draws three.
        while (shown < seconds) {
            if (bot) bot->Play(*Session::Opponent());
            session_.Frame();
            surface_.Draw();
            shown += session_.FrameSeconds();
        }
    }

    void Launch() {
        Shoot("consent");
        session_.ReachTitle();
        Watch(1.7f);
        Shoot("title-waiting");
        Watch(1);
        Shoot("title");

        TapAd_RewardVideoAd::Create()->Initialization({});
        Platform::Current().toast->Show("A toast looks like this.");
        session_.Run(0.5f);
        Shoot("advert-and-toast");
        session_.Click("Skip");
        session_.Run(2);
        session_.ReachChoiceScreen();
    }

    void ChoiceScreen() {
        session_.ChooseOpponent(0);
        Watch(0.5f);
        Shoot("choice");
        session_.ChooseOpponent(GameData::kLastLevel);
        session_.Click("Opponents");
        Watch(0.5f);
        Shoot("opponents");
    }

    void Settings() {
        session_.Click("Menu");
        Shoot("settings");
        session_.Click("Pixel look");
        session_.Click("Close");
        Watch(0.1f);
        Shoot("pixel-look");
        for (const char* control : {"Menu", "Pixel look", "Controls", "Guard"}) session_.Click(control);
        Watch(0.3f);
        Shoot("layout");
        session_.Click("Done");
    }

    void Story() {
        session_.Click("Leave");
        session_.Run(11);
        Shoot("narration");
        session_.RunUntil([] { return FindObject("Box_Dialog(Clone)") != nullptr; }, 30);
        session_.Run(2);
        Watch(0.3f);
        Shoot("bubble");
        session_.Click("Yes");
    }

    void DebugConsole() {
        for (const char* control : {"Menu", "Open console", "Command"}) session_.Click(control);
        const std::string code = GlobalVariables::GetVariables().oterData["ConsoleAccessCode"];
        // The inner braces keep the literals out of type deduction, so `code` alone makes this a
        // list of std::string; bare literals would conflict with it and not compile.
        for (const std::string& line : {code, {"Find(Hero)"}, {"Main.AddATK(Int32.5)"}}) session_.Enter(line);
        Shoot("console");
        session_.Click("Close console");
    }

    void Duel(int index) {
        const std::string name = kOpponents.at(index).folder;
        const auto bot = Bot::Make("skilled", seed_);
        session_.ChooseOpponent(index);
        session_.Click("Fight");
        session_.Run(0.6f);
        if (index == 0) Shoot("countdown");

        // MidFight leaves the fight unfinished at a blow; PlayOut then carries the same bot on to
        // the end, and its outcome names the next picture.
        MidFight(*bot);
        Shoot("fight-" + name);
        const FightOutcome outcome = PlayOut(session_, *bot, referee_);
        Watch(0.75f);
        Shoot((outcome.won ? "finisher-" : "fallen-") + name);
        session_.RunUntil([] { return Session::Training().比较面板->IsActive(); });
        session_.Run(1);
        // An empty optional differs from either result, so the first duel is always pictured;
        // after that only a change is. Won, won, lost gives one "win" and one "loss".
        if (std::exchange(lastResultShown_, outcome.won) != outcome.won) Shoot(outcome.won ? "win" : "loss");
        session_.DismissResult();
    }

    /// The first opponent is one blow from his end, so that there are cards to show; the second is left to win.
    void Endless() {
        session_.Click("Endless");
        session_.Run(3);
        Watch(0.5f);
        Shoot("endless");
        session_.StartFight();
        Session::Opponent()->HP = 1;
        PlayOut(session_, *Bot::Make("skilled", seed_), referee_);
        session_.RunUntil([] { return Pointers::Locate("Card 0").has_value(); }, 20);
        Shoot("cards");
        session_.Click("Card 0");
        Watch(1);
        Shoot("new-buff");

        PlayOut(session_, *Bot::Make("idle", seed_), referee_);
        session_.RunUntil([] { return Pointers::Locate("Result").has_value(); }, 20);
        session_.Run(1);
        Shoot("kill-count");
        session_.DismissResult();
    }

    void TestScene() {
        // The tour decides when a picture is due and calls back here, so its pictures share the
        // numbering and the list of all the others.
        ExhibitTour tour(session_, [this](const std::string& name) {
            Watch(0.15f);
            Shoot("test-" + name);
        });
        tour.Enter();
        tour.SeeEverything();
    }

    /// Stops just after the first of the opponent's blows that meets something, once the fight is well under way.
    void MidFight(Bot& bot) {
        ZavAI::ComBatAI_A& opponent = *Session::Opponent();
        const auto isOver = [&] { return opponent.isDeath || Session::Hero().isDeath; };
        // Frames up to `ripe` are stepped without being drawn. The loop after that gives Watch one
        // frame's length at a time, so its condition is tested between single drawn frames.
        const double ripe = Time().RealNow() + kWarmUpSeconds;
        while (Time().RealNow() < ripe && !isOver()) {
            bot.Play(opponent);
            session_.Frame();
        }
        while (opponent.hitTime <= 0 && !Session::Hero().inWrestle && !isOver()) Watch(session_.FrameSeconds(), &bot);
        Watch(0.05f, &bot);
    }

    std::string folder_;
    std::uint64_t seed_;
    Session session_;
    // Declared after session_ because members are built in order of declaration and this one takes
    // the session by reference.
    Referee referee_{session_};
    OffscreenSurface surface_;
    std::vector<std::string> pictures_;
    std::optional<bool> lastResultShown_;
};

}  // namespace

Report RunShots(const Arguments& arguments) {
    const auto [width, height] = arguments.Size("--size", "1280x720");
    // Made before the tour starts, since Shoot writes straight into the folder. Missing parents
    // are created too, and a folder that already exists is accepted.
    std::filesystem::create_directories(arguments.Text("DIR"));
    // Held in a local so that it outlasts the temporary Tour in the next statement.
    const Subscription echo = Log::EchoToStderr();
    return Tour(arguments.Text("DIR"), width, height, static_cast<std::uint64_t>(arguments.Integer("--seed", 1))).Run();
}

}  // namespace thornveil::playtest
