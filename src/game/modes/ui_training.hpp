#pragma once

#include "game/hud/main_canvas.hpp"
#include "game/modes/buff_choice.hpp"
#include "game/modes/training_ground.hpp"
#include "game/modes/ui_role_choices.hpp"

namespace thornveil {

/// The choice screen, and the controller of both modes. Its first three children are the choice screen's panels, the
/// second of them the list of opponents. `ui_training.cpp` has the choosing, `duel.cpp` the duel with the opening and
/// the close that every fight shares, and `endless.cpp` the endless run.
class UI_Training : public Component, public ITraining {
public:
    static constexpr int kOpponentBarPercent = 80;

    Ref<Object> _duelButton;
    Ref<Object> _endLessButton;
    UI_RoleChoices enemy_Selectors;
    Ref<UiRect> countObject;  ///< The countdown's bar, with a text below it.

    Ref<Object> 比较面板;                ///< The result panel.
    std::shared_ptr<Material> material;  ///< Of all its graphics; "_Color" fades it.
    Ref<Text> text_A;
    float 时间_显示比较面板 = 0;  ///< Real seconds that it takes to appear,
    float 时间_隐藏比较面板 = 0;  ///< and to go.

    BuffChoice buffChoice;

    bool endlessMode = true;
    Ref<TrainingGround> _trainingGround;
    Ref<ZavAI::ComBatAI_A> target;  ///< The present opponent.

    bool IsRunning() const { return threed_Main.IsRunning(); }
    /// "训练场" is "training ground".
    std::string DieKey() const { return fmt::format("训练场_{}_Die", enemy_Selectors.value); }
    std::string WinKey() const { return fmt::format("训练场_{}_Win", enemy_Selectors.value); }

    void Initialization() override;
    void ModeSwitch(bool endless);
    /// Replaces the opponent, and a moment later places both fighters.
    void SelectEnemy(int index);
    void SetAttackState(bool PlayUiTight);
    void StartAttack();
    /// Leaves for the level that the player's progress has reached.
    void Exit();
    /// Folds or unfolds the list.
    void SwitchingState();

    /// Shows the result panel until it is pressed.
    Routine ComparativeTime(std::string str);
    /// The countdown. It runs at twice real time.
    Routine 倒计时(float t);

    void Start() override;

private:
    void ListOpponents();
    void ShowChoices(bool shown);
    void Spawn(int index);
    Routine PlaceSoon();

    Routine DuelRun();
    /// Neither fighter is dead, and the opponent is still there.
    bool BothStand() const;
    Routine FightStart();
    Routine FightEnd();
    void RecordWin();
    /// The hero is dead: shows `result`, and revives him.
    Routine Defeat(std::string result);
    Routine Announce(std::string result);
    Routine FadeResult(float from, float to, float seconds);

    Routine EndlessRun();
    /// Waits for a death, and for what follows it. The hero's clears `run`, and so does an opponent who is gone.
    Routine DetectionDeath(int killQuantity, std::shared_ptr<bool> run);
    /// The next opponent of an endless run, as strong as the kills so far make him.
    Routine BringOn(int index, int killQuantity);
    /// Anyone but the teacher.
    void SelectFirstOfRun();

    RoutineHandle threed_Main;  ///< The running duel or endless run.
};

}  // namespace thornveil
