/*
 * Drives two twins through one fight from a single routine on the host. PositionJudgement gives
 * the attack to A, lets B make support moves until A's turn is over, and then usually swaps the
 * two references, so that A and B name roles and not particular twins. The first death stops that
 * routine and puts SingleCombat in its place; the second calls the death callback. The moves
 * themselves run on the twins and are only awaited here.
 */
#include "game/enemies/twins/gemini_root.hpp"

#include "game/hero/main.hpp"

namespace thornveil::ZavAI {

namespace {

using Twin = Ref<Enemy_Gemini>;

constexpr float kIdlePointSeconds = 1;
constexpr float kSameRolesChance = 1.0f / 3;
constexpr int kSupportDraws = 5;  ///< Three moves, and two chances of none.
constexpr float kMourningSeconds = 6;
constexpr float kSurvivorsHaste = 1.5f;

/// A twin is dead from the first stroke of the finisher, long before the coordinator is told.
bool TakesOrders(const Twin& twin) {
    return twin && !twin->isDeath;
}

GeminiRoot::Range BandOf(const Enemy_Gemini& twin) {
    return {twin._mobileModules.distance_Max, twin._mobileModules.distance_Min};
}

void SetBand(const Twin& twin, GeminiRoot::Range band) {
    if (!twin) return;
    twin->_mobileModules.distance_Max = band.max;
    twin->_mobileModules.distance_Min = band.min;
}

/// Runs the move on the twin, so that his death ends it, and nothing else leaves him stuck in the middle of a dash.
Wait Order(Enemy_Gemini& twin, Routine move) {
    return FramesWhile([order = twin.StartRoutine(std::move(move))] { return order.IsRunning(); });
}

bool SpendDash(const Twin& twin) {
    if (!TakesOrders(twin) || !twin->_mobileModules.canDash()) return false;
    twin->_mobileModules.canDash(false);
    return true;
}

bool TurnGoesOn(const Twin& attacker) {
    // The turn also lasts while the hero's ignoreAttack is set, even if the attacker's sequence
    // has ended or he is gone.
    return (attacker && attacker->thread_Attack) || Main::GetCombat().ignoreAttack;
}

float PauseAfterTurn(const Twin& attacker) {
    return attacker ? attacker->parameters.attackInterval * Rng().Range(0.8f, 1.1f) : 0;
}

}  // namespace

GeminiRoot::GeminiRoot(Component& host, float max, float min, Enemy_Gemini& A, Enemy_Gemini& B,
                       std::function<void()> death)
    : A(A), B(B), death(std::move(death)), A_range(BandOf(A)), B_range(BandOf(B)), host_(host) {
    Log::Info("{}", host.Owner().name);
    for (Enemy_Gemini* twin : {&A, &B}) {
        twin->root = RefTo(*this);
        MovingModule& movement = twin->_mobileModules;
        movement.initialization(*twin, kIdlePointSeconds);
        movement.enabled(true);
        movement.runCode = 1;
        movement.location_Max = max;
        movement.location_Min = min;
        twin->Event_Death.Subscribe(*this, [this](Ref<CombatModule> gemini) { Die(gemini); });
    }
    host.StartRoutine(routine_, PositionJudgement());
}

Routine GeminiRoot::PositionJudgement() {
    while (A && B) {
        TakePositions();
        if (TakesOrders(A)) A->StartAttackSequence();
        co_await NextFrame();
        while (TurnGoesOn(A)) co_await Support();
        co_await Seconds(PauseAfterTurn(A));

        if (Rng().Chance(kSameRolesChance)) continue;
        std::swap(A, B);
        // After the swap B is the twin who has just attacked, and he backs off only if he has a
        // dash to spend.
        if (SpendDash(B)) co_await Order(*B, B->GiveWay());
    }
}

void GeminiRoot::TakePositions() {
    A->fight(false);
    B->fight(false);
    SetBand(A, A_range);
    const bool sameSide = A->direction_Right() == B->direction_Right();
    // With maxima of 4 for A and 3 for B, a B who faces the same way as A gets the band from 4 to
    // 7, outside A's; otherwise he is held at exactly 3.
    SetBand(B, sameSide ? Range{A_range.max + B_range.max, A_range.max} : Range{B_range.max, B_range.max});
}

Routine GeminiRoot::Support() {
    if (TakesOrders(B) && B->parameters.Tolerance()) {
        co_await Order(*B, B->OutTolerance(B->A_A()));
    } else if (SpendDash(B)) {
        constexpr std::array moves{&Enemy_Gemini::Outflank, &Enemy_Gemini::Feint, &Enemy_Gemini::Reposition};
        // The dash is already spent here, so a draw of 3 or 4 uses it up without a move.
        const int draw = Rng().Range(0, kSupportDraws);
        if (draw < std::ssize(moves)) co_await Order(*B, ((*B).*moves[draw])());
    }
    co_await NextFrame();
}

// Static, with its own reference to the survivor, so it reads nothing of the coordinator while it
// waits.
Routine GeminiRoot::SingleCombat(Twin enemy) {
    co_await Seconds(kMourningSeconds);
    while (TakesOrders(enemy)) {
        if (enemy->IsTag(Main::Unrestricted)) {
            enemy->StartAttackSequence();
            co_await FramesWhile([enemy] { return TurnGoesOn(enemy); });
            // An attackInterval of 3 gives 2.4 to 3.3 seconds, which the haste cuts to 1.6 to 2.2.
            co_await Seconds(PauseAfterTurn(enemy) / kSurvivorsHaste);
        } else {
            co_await Order(*enemy, enemy->OutTolerance(enemy->A_A()));
            co_await NextFrame();  // There may have been nothing to wait out.
        }
    }
}

void GeminiRoot::Die(Ref<CombatModule> gemini) {
    if (disposedValue || nuber == 0) return;
    --nuber;
    StopThreed();
    if (nuber == 0) {
        // The callback is taken out of the member first, as it may destroy this object; nothing of
        // the object is touched after the call.
        if (const auto report = std::exchange(death, nullptr)) report();
        return;
    }
    SetBand(A, A_range);
    SetBand(B, B_range);
    if (host_) host_->StartRoutine(routine_, SingleCombat(gemini.Get() == A.Get() ? B : A));
    Main::GetCombat().fight(true);
}

void GeminiRoot::Dispose() {
    if (std::exchange(disposedValue, true)) return;
    // Both references are emptied before either twin is destroyed, and disposedValue is set, so a
    // death reported meanwhile is ignored by Die.
    for (const Twin& twin : {std::exchange(A, {}), std::exchange(B, {})}) {
        if (twin) Destroy(twin->Owner());
    }
    StopThreed();
}

}  // namespace thornveil::ZavAI
