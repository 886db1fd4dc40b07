/*
 * Builds the choice screen, keeps one spawned opponent in `target`, and sets both fighters about
 * the ground's centre. Start leads to Initialization, which resets the panels and then has an
 * opponent selected; every later choice also goes through SelectEnemy, which destroys the old
 * opponent, spawns the new one and places the pair a moment later. StartAttack hands over to a
 * duel or an endless run, and while its handle `threed_Main` is running, the mode cannot change, a
 * second run cannot start and the screen cannot be left.
 */
#include "game/modes/ui_training.hpp"

#include "game/hero/main.hpp"

namespace thornveil {

namespace {

constexpr int kChoicePanels = 3;
constexpr Color kChosenTint{1, 2.0f / 3, 0};
const Vec3 kHalfGap{5, 0, 0};  // from the ground's centre to each fighter

void Tint(const Object& button, Color color) {
    for (Graphic* graphic : button.GetAllInChildren<Graphic>()) graphic->color = color;
}

}  // namespace

void UI_Training::Start() {
    _trainingGround = RefTo(RequireObject("TrainingGround").Require<TrainingGround>());
    enemy_Selectors.OnClickItem.Subscribe(*this, [this](int index) { SelectEnemy(index); });
    // Showing the HUD has switched the keys on, and nobody is to be cut down before the fight.
    Main_Input::control(false);
    Initialization();
}

void UI_Training::Initialization() {
    Owner().SetActive(true);
    ShowChoices(true);
    比较面板->SetActive(false);
    countObject->Owner().SetActive(false);
    // This has to come before ModeSwitch, which does nothing while a run is going on.
    StopAllRoutines();
    ListOpponents();
    // `endlessMode` starts out true, so the first call passes the early return in ModeSwitch and
    // selects an opponent; the check below then finds a target and does not select twice.
    ModeSwitch(false);
    // Back from a level the mode is unchanged, and only a selection brings the hero and the camera home.
    if (!target) SelectEnemy(Main::gameData().LevelIndex);
}

void UI_Training::ShowChoices(bool shown) {
    for (int i = 0; i < kChoicePanels; ++i) Owner().Child(i).SetActive(shown);
}

void UI_Training::ListOpponents() {
    enemy_Selectors.Clear();
    // The bound is inclusive: a LevelIndex of 2 lists opponents 0, 1 and 2.
    for (int i = 0; i <= Main::gameData().LevelIndex; ++i) {
        const auto [original, portrait] = _trainingGround->GetAIValue(i);
        enemy_Selectors.AddOptions({{portrait, original.name}});
    }
}

void UI_Training::ModeSwitch(bool endless) {
    if (threed_Main || endless == endlessMode) return;
    endlessMode = endless;
    Hud::PlayUiTight();
    Main::GetCombat().ClearAllBuff();

    endless ? SelectFirstOfRun() : SelectEnemy(Main::gameData().LevelIndex);
    enemy_Selectors.root->SetActive(!endless);
    Tint(*_duelButton, endless ? kWhite : kChosenTint);
    Tint(*_endLessButton, endless ? kChosenTint : kWhite);
}

void UI_Training::SwitchingState() {
    Hud::PlayUiTight();
    enemy_Selectors.enabled ? enemy_Selectors.Disable() : enemy_Selectors.Enable();
}

void UI_Training::SelectEnemy(int index) {
    _trainingGround->_course->SetActive(index == 0);
    Hud::PlayUiTight();
    // Spawn overwrites `target`, so the old opponent has to go first, while it can still be
    // reached.
    if (target) Destroy(target->Owner());
    Spawn(index);

    const auto [original, portrait] = _trainingGround->GetAIValue(index);
    enemy_Selectors.label->text = original.name;
    enemy_Selectors.portrait->sprite = portrait;
    enemy_Selectors.value = index;
    StartDetached(PlaceSoon());
}

void UI_Training::Spawn(int index) {
    target = RefTo(Instantiate(_trainingGround->AiList.at(index)).Require<ZavAI::ComBatAI_A>());
    target->_mobileModules.location_Min = _trainingGround->startLocation().x;
    target->_mobileModules.location_Max = _trainingGround->endLocation().x;
}

Routine UI_Training::PlaceSoon() {
    co_await Milliseconds(100);
    // Exit may have cleared the target during the wait, and SetAttackState uses it unchecked.
    // SelectEnemy has already played the sound, hence false.
    if (target) SetAttackState(false);
}

void UI_Training::SetAttackState(bool PlayUiTight) {
    if (PlayUiTight) Hud::PlayUiTight();
    const Vec3 centre = _trainingGround->Owner().Position();
    Main_Combat& hero = Main::GetCombat();
    hero.direction_Right(true);
    target->direction_Right(false);
    Main_Camera::_main()->UpdateTarget(centre);
    // With the centre at x = 12 the hero stands at 7 and the opponent at 17, facing each other.
    hero.position(centre - kHalfGap);
    target->position(centre + kHalfGap);
}

void UI_Training::StartAttack() {
    // A beaten opponent is replaced by a fresh one of the same index, but not in the middle of a
    // run.
    if (!threed_Main && (!target || target->isDeath)) SelectEnemy(enemy_Selectors.value);
    Main_Camera::SwitchingBGM(Main_Camera::kDuelMusic, 3);
    _trainingGround->_course->SetActive(false);
    Main::GetCombat().ignoreAttack = false;
    Main::GetCombat()._animator->Play("Idle");
    if (target) target->Owner().RequireInChildren<Animator>().Play(Main::MoveOrIdle);
    if (threed_Main) return;

    StartRoutine(threed_Main, endlessMode ? EndlessRun() : DuelRun());
}

void UI_Training::Exit() {
    // A second finger can still let go of this button in the frame in which a fight starts.
    if (threed_Main) return;
    Main_Combat& hero = Main::GetCombat();
    hero._rigidbody2D->SetType(BodyType::Dynamic);
    hero._animator->Play(Main::MoveOrIdle);
    Hud::PlayUiTight();

    if (const Template original = FindTemplate(fmt::format("Level/Level_{0}", Main::gameData().LevelIndex))) {
        Object& level = Instantiate(original);
        level.SetPosition(hero.position() - Vec3(0, 0.2f, 0));
        level.Require<Ilevel>().PlayLevelCover();
    }
    // Clearing `target` here is what makes the next Initialization select an opponent again.
    if (target) Destroy(std::exchange(target, nullptr)->Owner());
    Owner().SetActive(false);
}

}  // namespace thornveil
