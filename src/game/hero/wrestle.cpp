/*
 * Plays the hero's part when his guard and an enemy's blow lock together. Run owns the wrestle for
 * as long as its routine lasts: it subscribes to the link, starts the attacker's routine, and
 * waits until the link stops or that routine dies. In between, the link's signals drive Update,
 * Expend and End. Dropping the guard cancels the wrestle, while an interrupt or running out of STR
 * loses it.
 */
#include <array>

#include "game/combat/wrestle_link.hpp"
#include "game/data/motion.hpp"
#include "game/hero/main.hpp"

namespace thornveil {

namespace {

using EndCode = WrestleLink::EndCode;

// Picked by a type from 1 to 3, so type 1 takes the first name; any other type makes `at` throw.
constexpr std::array clipNames{"Defense_U_EX", "Defense_M_EX", "Defense_D_EX"};
constexpr float kClashSoundAfter = 0.2f;  // seconds
constexpr float kLosersPush = 2.5f;

/// The hero's side of one wrestle. The attacker's routine drives the link; this answers it.
class HeroWrestle {
public:
    HeroWrestle(Main_Combat& hero, int type, HitData_Enemy blow)
        : link(std::make_shared<WrestleLink>(hero)),
          hero_(hero),
          pose_(clipNames.at(type - 1)),
          attackData(std::move(blow)) {}

    static Routine Run(std::unique_ptr<HeroWrestle> wrestle, WrestleOffer offer) {
        WrestleLink& link = *wrestle->link;
        // The hero subscribes before the attacker's routine starts, so he misses none of its
        // signals.
        wrestle->Begin();
        // The link is shared, so it stays alive for whichever side finishes last.
        const RoutineHandle attacker = wrestle->hero_->StartRoutine(offer.routine(wrestle->link));
        wrestle->hero_->RoleAction(RoleActions::StartWrestle, wrestle->link);

        // An attacker who is destroyed takes his routine with him, and nobody else would end the wrestle.
        co_await FramesWhile([&] { return link.progress && attacker.IsRunning(); });
        link.Finish(EndCode::StarterCancel);
    }

private:
    void Begin() {
        hero_->_weapon->enabled(false);
        hero_->CrossFadeInFixedTime(pose_, 0.1f, true);
        answers_ = {link->Update.Subscribe([this](float seconds) { Update(seconds); }),
                    link->Expend.Subscribe([this](float force) { Expend(force); }),
                    link->End.Subscribe([this](EndCode code) { End(code); })};
        link->progress = true;
        hero_->_windAndSword->Play(WindAndSword::kWrestleClip);
        Interrupt = hero_->Event_Interrupt.Subscribe([this] { link->Finish(EndCode::StarterLose); });
        // From here until End, the hero counts as wrestling; End must undo what Begin has set: the
        // weapon, the sound and this flag.
        hero_->inWrestle = true;
    }

    void Update(float seconds) {
        if (!hero_->onDefense) link->Finish(EndCode::StarterCancel);
        // The line above may just have ended the wrestle, and the pose must not be entered again
        // after that.
        if (link->HasEnded()) return;

        // Re-entering the pose near its end, again and again, makes the blades tremble.
        updateAnimator -= seconds;
        if (updateAnimator <= 0) {
            updateAnimator = Rng().Range(0.05f, 0.1f);
            hero_->_animator->CrossFade(pose_, 0.05f, Entry::Normalised(Rng().Range(0.88f, 0.95f)));
        }
        // The exchange is reached only after 0.2 seconds and answers false just once, so the clash
        // sounds a single time.
        if (link->time > kClashSoundAfter && !std::exchange(swordAudio, true)) hero_->PlayClip(hero::Sound::Flourish);
    }

    void Expend(float force) const {
        // Fractions are dropped: a force of 3.7 costs 3.
        hero_->STRLoss(std::trunc(force), 1);
        // Reaching exactly zero already loses.
        if (hero_->STR > 0 || link->HasEnded()) return;
        link->Finish(EndCode::StarterLose);
        // The push goes against the way he faces, away from the attacker in front of him.
        Extend_C::AddFixedDistanceForce(*hero_->_rigidbody2D, kLosersPush, !hero_->direction_Right());
        hero_->OnThump(kLosersPush);
    }

    void End(EndCode code) {
        // Killed by someone else, he lets go of the key too, and must not get up again.
        if (code != EndCode::StarterLose && !hero_->isDeath) BreakOff(code == EndCode::StarterWin);
        hero_->_weapon->enabled(true);
        hero_->_windAndSword->Stop();
        // Without this, an interrupt after the end would call Finish on a link that is already
        // over.
        Interrupt.Cancel();
        hero_->inWrestle = false;
    }

    void BreakOff(bool won) const {
        if (link->time < WrestleLink::Wait) {
            // A negative loss gives STR back: breaking off early from a blow with an attack of 12
            // returns 12.
            hero_->STRLoss(-attackData.attack, CombatModule::kHalveWait);
        } else if (won) {
            // A win gives back his whole MaxSTR.
            hero_->STRLoss(static_cast<float>(-hero_->MaxSTR()), CombatModule::kClearWait);
            hero_->RoleAction(RoleActions::BreakTargetAttack, RefTo(attackData.AttackerAs<CombatModule>()));
        }
        hero_->AddForece(1, !hero_->direction_Right(), Main_Combat::AddType::Dash);
        hero_->_animator->CrossFade(hero::kGuardRelease, 0.05f, Entry::Seconds(0.15f));
    }

    std::shared_ptr<WrestleLink> link;
    Ref<Main_Combat> hero_;
    const char* pose_;
    HitData_Enemy attackData;
    float updateAnimator = 0.15f;  ///< Seconds to the next tremble.
    bool swordAudio = false;       ///< The clash has sounded.
    // The callbacks hold a bare `this`, so the subscriptions must live and die with the wrestle.
    std::array<Subscription, 3> answers_;
    Subscription Interrupt;
};

}  // namespace

void Main_Combat::StartWrestle(const WrestleOffer& offer, const HitData_Enemy& blow) {
    StartRoutine(HeroWrestle::Run(std::make_unique<HeroWrestle>(*this, offer.level, blow), offer));
}

}  // namespace thornveil
