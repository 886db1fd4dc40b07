/*
 * Runs the endless mode: each kill leads to a card choice and then to the next opponent, made
 * stronger by the number of kills so far. DetectionDeath waits for a fight to end and reports
 * through a shared flag whether the run goes on. When it does not, a new first opponent is
 * selected and the fight is closed.
 */
#include "game/combat/zav_skinned_mesh_renderer.hpp"
#include "game/hero/main.hpp"
#include "game/modes/ui_training.hpp"

namespace thornveil {

namespace {

constexpr int basicsHP = 5000;
constexpr float kSecondsAfterKill = 6;
constexpr float kCorpseSeconds = 5;
constexpr float kFirstAttackSeconds = 3;
const Vec3 kOutOfSight{0, 100, 0};

// What each kill adds to the opponents who follow, or takes off their wait, as a share of their own.
constexpr float kAttackPerKill = 0.05f;
constexpr float kDefencePerKill = 0.1f;
constexpr float kEndurancePerKill = 0.1f;
constexpr float kHastePerKill = 0.1f;
// 500 for each kill, so the opponent after the third has 5000 + 1500 = 6500.
constexpr int kHealthPerKill = basicsHP / 10;

void Strengthen(ZavAI::ComBatAI_A& opponent, int kills) {
    // Growth is linear in the kills: an attack of 40 after 4 kills gains 40 * 4 * 0.05 = 8.
    // Fractions are cut off.
    const auto grow = [kills](int& value, float share) {
        value += static_cast<int>(static_cast<float>(value * kills) * share);
    };
    Attributes_Characters attributes = opponent.parameters.attributes;
    grow(attributes.ATK, kAttackPerKill);
    grow(attributes.DEF, kDefencePerKill);
    grow(attributes.MaxMP, kEndurancePerKill);
    attributes.MaxHP = basicsHP + kHealthPerKill * kills;
    opponent.SetBaseAttributes(attributes);
    // Must follow SetBaseAttributes, so that the health is filled to the new maximum.
    opponent.HP = static_cast<float>(opponent.MaxHP());
    // Three kills leave 0.7 of the wait. From ten on it is zero, and the lower bound keeps it from
    // turning negative.
    opponent.parameters.attackInterval *= std::max(1 - kHastePerKill * static_cast<float>(kills), 0.0f);
}

/// Each opponent comes once before any comes again.
int DrawOpponent(std::vector<int>& queue) {
    // A refill is shuffled on its own, so the last opponent of one round may also be the first of
    // the next.
    if (queue.empty()) {
        for (int index = 0; index <= GameData::kLastLevel; ++index) queue.push_back(index);
        Rng().Shuffle(queue);
    }
    const int index = queue.back();
    queue.pop_back();
    return index;
}

}  // namespace

Routine UI_Training::EndlessRun() {
    buffChoice.getAllCode = BuffChoice::GetAll::NotOffered;
    co_await FightStart();
    // Set after FightStart, whose heal would otherwise change it.
    target->HP = basicsHP;

    int killQuantity = 0;
    std::vector<int> queue;
    for (const auto run = std::make_shared<bool>(true);;) {
        co_await DetectionDeath(killQuantity, run);
        if (!*run) break;
        // Counted before the next opponent is brought on, so the first successor is already
        // strengthened by one kill.
        ++killQuantity;
        co_await buffChoice.CardSelection();
        co_await BringOn(DrawOpponent(queue), killQuantity);
    }

    SelectFirstOfRun();
    co_await FightEnd();
    enemy_Selectors.root->SetActive(false);
}

Routine UI_Training::DetectionDeath(int killQuantity, std::shared_ptr<bool> run) {
    co_await FramesWhile([this] { return BothStand(); });
    const bool heroDied = Main::GetCombat().isDeath;
    // An opponent who is gone rather than dead leaves nothing to go on against.
    *run = !heroDied && target;
    if (*run) {
        co_await Seconds(kSecondsAfterKill);
    } else if (heroDied) {
        co_await Defeat(fmt::format("斩杀 X﹏X: {0}", killQuantity) + (killQuantity != 0 ? "!" : "?"));  // "Slain".
    }
}

Routine UI_Training::BringOn(int index, int killQuantity) {
    // The fallen one stays for a few more seconds, while Spawn puts his successor in `target`.
    if (target) Destroy(target->Owner(), kCorpseSeconds);
    Spawn(index);
    // He starts, and takes up his pose, where nobody sees it.
    target->position(kOutOfSight);
    co_await NextFrame();
    if (target->_zavSkinnedMeshRenderer) target->_zavSkinnedMeshRenderer->UpdateDisplay();
    co_await NextFrame();

    target->position(_trainingGround->Owner().Position());
    Strengthen(*target, killQuantity);
    target->interval_ATK = kFirstAttackSeconds;
    target->_mobileModules.enabled(true);
    Main_Canvas::_main()->BindingbloodStrip(kOpponentBarPercent, {target.Get()});
}

void UI_Training::SelectFirstOfRun() {
    // The range starts at 1, so the first opponent on the list never opens a run chosen here.
    SelectEnemy(Rng().Range(1, GameData::kLastLevel + 1));
}

}  // namespace thornveil
