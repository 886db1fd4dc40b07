/*
 * Runs a duel from the opening heal and countdown to the result panel, as routines that await one
 * another. DuelRun watches until either fighter falls or the opponent is gone, then announces a
 * defeat or records and announces a win. Either way it ends by resetting the time speed, selecting
 * the opponent at the player's progress and bringing back the choices.
 */
#include "engine/ui/button.hpp"
#include "game/data/save_file.hpp"
#include "game/hero/main.hpp"
#include "game/modes/ui_training.hpp"

namespace thornveil {

namespace {

// Passed to HPLoss, where a negative loss is a gain.
constexpr float kFullHeal = -99999;
constexpr float kCountdownWidth = 400;
constexpr float kCountsPerSecond = 2;
constexpr float kSecondsAfterDefeat = 3;
constexpr float kSecondsAfterVictory = 5;

/// Leaves an opponent standing over the fallen hero.
void StandDown(ZavAI::ComBatAI_A& opponent) {
    opponent.Event_Interrupt.Raise();
    opponent.StopAllRoutines();
    opponent.SetEnabled(false);
    opponent._animator->SetFloat(Main::State_Move, 0);
    opponent._animator->SetFloat(Main::AttackSpeed, 1);
}

}  // namespace

Routine UI_Training::DuelRun() {
    const auto hero = RefTo(Main::GetCombat());
    co_await FightStart();
    co_await FramesWhile([this] { return BothStand(); });

    // An opponent who is gone rather than dead ends the duel with neither result.
    if (hero->isDeath) {
        co_await Defeat("You Lose");
    } else if (target) {
        // Saved before the pause and the panel, so the win does not depend on the player sitting
        // through them.
        RecordWin();
        co_await Seconds(kSecondsAfterVictory);
        co_await Announce("You Win");
    }
    Main::InitializationTimeSpeed();
    // Comes after RecordWin, so a win that opened a new opponent selects that one.
    SelectEnemy(Main::gameData().LevelIndex);
    co_await FightEnd();
}

bool UI_Training::BothStand() const {
    return !Main::GetCombat().isDeath && target && !target->isDeath;
}

void UI_Training::RecordWin() {
    GameData& progress = Main::gameData();
    // With progress at 2, beating opponent 2 moves it to 3, while beating opponent 1 leaves it at
    // 2. At the last level it stays put.
    if (enemy_Selectors.value >= progress.LevelIndex) {
        if (progress.LevelIndex < GameData::kLastLevel) ++progress.LevelIndex;
        ListOpponents();
    }
    Extend_A::SaveGameData(progress);
}

Routine UI_Training::FightStart() {
    const auto hero = RefTo(Main::GetCombat());
    hero->HPLoss(kFullHeal);
    target->HPLoss(kFullHeal);
    hero->_rigidbody2D->SetType(BodyType::Dynamic);
    Main_Camera::_main()->UpdateTarget(hero->Owner());
    ShowChoices(false);
    hero->fight(true);
    Main_Input::control(true);

    // The hero already has his controls during the count; the opponent's movement is switched on
    // after it.
    co_await 倒计时(3);

    target->interval_ATK = 0;
    target->_mobileModules.enabled(true);
    Main_Camera::_main()->UpdateTarget(hero->Owner());
    Main_Canvas::_main()->InitializationBloodStrip(*hero);
    Main_Canvas::_main()->BindingbloodStrip(kOpponentBarPercent, {target.Get()});
}

Routine UI_Training::FightEnd() {
    co_await NextFrame();
    ShowChoices(true);
    Main::GetCombat().fight(false);
    Main_Input::control(false);
    Main::GetCombat().ClearAllBuff();
}

Routine UI_Training::倒计时(float t) {
    const auto number = RefTo(countObject->Owner().RequireInChildren<Text>());
    countObject->Owner().SetActive(true);
    int shown = static_cast<int>(t);
    for (float r = t; r > 0; co_await NextFrame()) {
        // The exchange stores the new digit and returns the old one, so the sound plays once per
        // change.
        if (std::exchange(shown, static_cast<int>(r)) != static_cast<int>(r)) Hud::PlayUiTight();
        r -= kCountsPerSecond * Time().UnscaledDeltaTime();
        countObject->sizeDelta.x = r / t * kCountdownWidth;
        number->text = std::to_string(static_cast<int>(r));
    }
    Hud::PlayUiTight();
    countObject->Owner().SetActive(false);
}

Routine UI_Training::Defeat(std::string result) {
    // The opponent may be gone by the time the hero falls.
    if (target) StandDown(*target);
    co_await Seconds(kSecondsAfterDefeat);
    co_await Announce(std::move(result));
    Main::GetCombat().DeathAfterInitialization();
}

Routine UI_Training::Announce(std::string result) {
    Main_Camera::SwitchingBGM(Main_Camera::kCampMusic, 2);
    co_await ComparativeTime(std::move(result));
}

Routine UI_Training::ComparativeTime(std::string str) {
    text_A->text = std::move(str);
    text_A->color = kWhite;
    比较面板->SetActive(true);
    co_await FadeResult(0, 1, 时间_显示比较面板);
    Hud::PlayUiTight();
    co_await Seconds(0.3f);

    bool waiting = true;
    // Added only after the fade and a short pause, so a click left over from the fight cannot
    // dismiss the result unread.
    auto& button = 比较面板->Add<Button>();
    const Subscription click = button.onClick.Subscribe([&] {
        waiting = false;
        Destroy(button);
        Hud::PlayUiTight();
    });
    co_await FramesWhile([&] { return waiting; });

    co_await FadeResult(1, 0, 时间_隐藏比较面板);
    比较面板->SetActive(false);
}

Routine UI_Training::FadeResult(float from, float to, float seconds) {
    material->SetColor("_Color", kWhite.WithAlpha(from));
    // The loop ends on exact equality, so it relies on MoveTowards landing on the goal and not
    // passing it.
    for (float alpha = from; alpha != to;) {
        co_await NextFrame();
        alpha = MoveTowards(alpha, to, Time().UnscaledDeltaTime() / seconds);
        material->SetColor("_Color", kWhite.WithAlpha(alpha));
    }
}

}  // namespace thornveil
