/*
 * Drives the test scene through a Session: it clicks buttons by their names, lets time run, and
 * hands a name to the `look_` callback at each sight. SeeEverything strings the exhibits together,
 * and they depend on that order, because each one begins with a click that needs the one before it
 * to be over. Waits go through Await, which turns a condition that does not come true in time into
 * a Fault and so ends the tour. Enter has to come first and Leave last.
 */
#include "playtest/exhibit_tour.hpp"

#include "engine/ui/pointers.hpp"
#include "playtest/bots/bot.hpp"

namespace thornveil::playtest {

namespace {

constexpr float kPatienceSeconds = 90;

}  // namespace

void ExhibitTour::Enter() {
    for (const char* control : {"Menu", "Open console", "Debug field"}) session_.Click(control);
    session_.Enter("TestScene");
    AwaitMenu();
}

void ExhibitTour::SeeEverything() {
    LookAfter(0.5f, "menu");
    Words();
    Twins();
    Swordplay();
    Props();
    World();
    Adverts();
}

void ExhibitTour::Leave() {
    session_.Click("Back to the game");
    session_.ReachChoiceScreen();
}

void ExhibitTour::Words() {
    for (const auto& [button, name] :
         {std::pair{"Quarrel", "quarrel"}, {"Banter", "banter"}, {"Rewriting", "rewriting"}}) {
        session_.Click(button);
        LookAfter(2, name);
        AwaitMenu();
    }
    // The first name is turned down with No, so Answer has to be clicked again before the second
    // can be typed. Both answers to the question are seen this way.
    session_.Click("Your name");
    session_.Click("Answer");
    LookAfter(0.2f, "input");
    session_.Enter("Nobody");
    LookAfter(0.2f, "question");
    session_.Click("No");
    session_.Click("Answer");
    session_.Enter("Wren");
    session_.Click("Yes");
    LookAfter(0.2f, "named");
    AwaitMenu();
}

/// After the first exchanges the twins are left one blow from their end, so that the visit is short.
void ExhibitTour::Twins() {
    session_.Click("Twins");
    Await("a twin's blow", [] { return Session::Hero().HP < static_cast<float>(Session::Hero().MaxHP()); });
    look_("twins");
    const auto bot = Bot::Make("masher", 1);
    Await("the end of the twins' fight", [&] {
        // Looked up anew at each check, because a twin that has fallen is renamed below and the
        // search must then find the other one. The wait is over when nothing bears the name any
        // more.
        Object* twin = FindObject("Twin");
        if (!twin) return true;
        auto& opponent = twin->Require<ZavAI::ComBatAI_A>();
        // The minimum can only lower health: 40 becomes 1, while a twin already at 0 stays there
        // and is not revived.
        opponent.HP = std::min<decltype(opponent.HP)>(opponent.HP, 1);
        if (opponent.isDeath) twin->name = "Fallen twin";
        bot->Play(opponent);
        return false;
    });
    // The bot may still have keys down when the wait ends, and they would carry over into the next
    // exhibit.
    for (const KeyCode key : {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::X}) Session::Release(key);
    LookAfter(1, "twins-fallen");
    AwaitMenu();
}

void ExhibitTour::Swordplay() {
    session_.Click("Two strikes");
    LookAfter(1.3f, "flight");
    LookAfter(1.5f, "flying-cut");
    // Waits for the hero's state instead of a fixed time, so that the look 0.25 s later falls
    // inside the strike however long the approach takes.
    Await("the flash strike", [] { return Session::Hero().IsName("FlashStrike"); });
    LookAfter(0.25f, "flash-strike");
    AwaitMenu();

    session_.Click("Sword arts");
    LookAfter(0.2f, "skills");
    session_.Click("Close");

    session_.Click("Lesson");
    LookAfter(2, "lesson");
    for (const KeyCode key : {KeyCode::X, KeyCode::C, KeyCode::Z}) {
        session_.Tap(key);
        session_.Run(0.6f);
    }
    AwaitMenu();
}

void ExhibitTour::Props() {
    session_.Click("Props");
    LookAfter(0.6f, "props");
    // The stops have to rise, here -1.4, 2.2 and 6.4, because WalkTo can only go right.
    WalkTo(-1.4f);
    session_.Click("Use");
    WalkTo(2.2f);
    LookAfter(0.5f, "carrying");
    session_.Click("Use");
    LookAfter(1.5f, "plate-lit");
    WalkTo(6.4f);
    session_.Click("Use");
    LookAfter(1.5f, "switch-thrown");
    session_.Click("Back");
}

void ExhibitTour::World() {
    session_.Click("Companion");
    LookAfter(4, "companion");
    LookAfter(4, "companion-circling");
    AwaitMenu();

    session_.Click("Camera");
    LookAfter(6.2f, "camera");
    AwaitMenu();

    session_.Click("Tools");
    LookAfter(0.9f, "tools");
    AwaitMenu();
}

void ExhibitTour::Adverts() {
    session_.Click("Splash");
    LookAfter(0.5f, "splash");
    AwaitMenu();

    session_.Click("Video");
    session_.Click("Skip");
    LookAfter(0.5f, "video-skipped");

    session_.Click("Paid cards");
    Await("the cards", [] { return Pointers::Locate("Take all").has_value(); });
    LookAfter(0.5f, "take-all");
    session_.Click("Take all");
    session_.Click("Close");
    LookAfter(1, "all-for-advert");

    session_.Click("Free cards");
    session_.Click("Take all");
    LookAfter(1.5f, "all-free");
    AwaitMenu();
}

void ExhibitTour::LookAfter(float seconds, const std::string& name) {
    session_.Run(seconds);
    look_(name);
}

void ExhibitTour::Await(std::string_view what, const std::function<bool()>& done) {
    if (!session_.RunUntil(done, kPatienceSeconds)) throw Fault(fmt::format("The test scene never showed {}", what));
}

void ExhibitTour::AwaitMenu() {
    Await("its menu", [] { return FindObject("Exhibits") != nullptr; });
}

void ExhibitTour::WalkTo(float x) {
    // The key stays down through the whole wait and is let go once x is reached or slightly
    // passed, so he is not left short of it.
    Session::Press(KeyCode::RightArrow);
    Await("a way to the right", [x] { return Main::Position().x >= x; });
    Session::Release(KeyCode::RightArrow);
}

}  // namespace thornveil::playtest
