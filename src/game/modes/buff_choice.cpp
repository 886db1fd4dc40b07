/*
 * Draws cards for the hero, waits on a screen for his answer and binds what he takes. Each choice
 * lives in a shared record whose pause flag holds CardSelection; picking a card, taking all for
 * free, or an advert that closes, fails or is skipped clears it. Taking all hands the offers to a
 * detached routine, so the choice need not wait for them.
 */
#include "game/modes/buff_choice.hpp"

#include "engine/storage/key_values.hpp"
#include "game/adverts/tap_ad_reward_video_ad.hpp"
#include "game/buffs/cards/ui_card_base.hpp"
#include "game/buffs/cards/vfx_sprite.hpp"
#include "game/hero/main.hpp"

namespace thornveil {

namespace {

constexpr std::size_t kMostCards = 3;
constexpr int kBindingMilliseconds = 100;

void CountRequest() {
    KeyValues::SetInt(TapAD_Zav::kRequestsKey, KeyValues::GetInt(TapAD_Zav::kRequestsKey) + 1);
}

}  // namespace

Routine BuffChoice::CardSelection() {
    const auto choice = std::make_shared<Choice>(GetAvailableBuff());
    if (choice->newBuffs.empty()) co_return;

    const auto select = [self = RefTo(*this), choice](BuffOffer offer) {
        self->BindingBuff(offer);
        choice->pause = false;
    };
    auto& screen = *Instantiate(PlayerBuff::globalVariables().uiList["UI_CardBase"]).Get<UI_CardBase>();
    screen.Initialization(GetAllHandler(choice), select, choice->newBuffs);
    co_await FramesWhile([&] { return choice->pause; });
}

std::vector<BuffOffer> BuffChoice::GetAvailableBuff() {
    std::vector<BuffOffer> offers;
    for (const auto& [id, buffClass] : PlayerBuff::playerBuffList()) {
        const PlayerBuff* held = PlayerBuff::HeldBy(Main::GetCombat(), buffClass.id);
        // Level 0 stands for a buff he does not hold yet; BindingBuff relies on this to tell a new
        // buff from a new level.
        const int level = held ? held->level : 0;
        if (level < PlayerBuff::levelLimit) offers.push_back({&buffClass, level});
    }
    Rng().Shuffle(offers);
    // The minimum keeps resize from padding the list with blank offers when fewer than three are
    // left.
    offers.resize(std::min(offers.size(), kMostCards));
    return offers;
}

void BuffChoice::BindingBuff(BuffOffer offer) const {
    Main_Combat& hero = Main::GetCombat();
    const bool isNew = offer.level == 0;
    if (isNew) {
        offer.buffClass->Create()->BindingBuff(&hero);
    } else if (PlayerBuff* held = PlayerBuff::HeldBy(hero, offer.buffClass->id)) {
        held->LevelUP();
    } else {
        // The buff was held when the cards were drawn but is gone now, so nothing is bound and no
        // sprite rises.
        return;
    }
    auto& sign = *Instantiate(PlayerBuff::globalVariables().effects["VFX_Sprite"]).Get<VFX_Sprite>();
    sign.Initialization(hero.position(), spriteEffects.at(isNew ? 0 : 1));
}

void BuffChoice::BindingBuffs(std::vector<BuffOffer> offers) {
    StartDetached(BindInTurn(RefTo(*this), std::move(offers)));
}

Routine BuffChoice::BindInTurn(Ref<BuffChoice> self, std::vector<BuffOffer> offers) {
    for (const BuffOffer offer : offers) {
        // Checked anew for every offer, since the object may vanish during the pause between two
        // of them.
        if (!self) break;  // It has gone with its scene.
        self->BindingBuff(offer);
        co_await Milliseconds(kBindingMilliseconds);
    }
}

std::function<void()> BuffChoice::GetAllHandler(const std::shared_ptr<Choice>& choice) {
    if (getAllCode == GetAll::NotOffered) return {};
    // Whether it is free is captured now, because GrantAll overwrites getAllCode.
    return [self = RefTo(*this), choice, free = getAllCode == GetAll::Free] {
        CountRequest();
        if (!free) return self->GrantAllForAdvert(choice);
        self->GrantAll(*choice);
        choice->pause = false;
    };
}

void BuffChoice::GrantAll(const Choice& choice) {
    // The offers are passed as a copy, so the routine does not depend on how long the choice
    // lives.
    BindingBuffs(choice.newBuffs);
    getAllCode = GetAll::NotOffered;
}

void BuffChoice::GrantAllForAdvert(const std::shared_ptr<Choice>& choice) {
    using Code = AdCode_TapAd_RewardVideoAd;
    TapAd_RewardVideoAd::Create()->Initialization([self = RefTo(*this), choice](Code code) {
        switch (code) {
            case Code::OnClick: TapAD_Zav::AddPoint(); break;
            case Code::TimeOver:
                KeyValues::SetString(TapAD_Zav::kLastPlayTimeKey, LocalTimeText());
                TapAD_Zav::AddPoint();
                // The cards are granted here, but the run stays paused until the advert reports
                // its close.
                if (self) self->GrantAll(*choice);
                break;
            case Code::Error:
            case Code::Skip:
            case Code::Close: choice->pause = false; break;
        }
    });
}

}  // namespace thornveil
