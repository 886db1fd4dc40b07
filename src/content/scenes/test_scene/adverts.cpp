/*
 * Shows adverts and card choices as exhibits. The four public routines only pick an advert type
 * with its final code, or the kind of offer; Watch and OfferCards do the waiting, put the result
 * in the caption and leave it up for kLookSeconds.
 */
#include "content/effects/buff_effects.hpp"
#include "content/scenes/test_scene/exhibits.hpp"
#include "game/adverts/tap_ad_reward_video_ad.hpp"
#include "game/adverts/tap_ad_splash_ad.hpp"
#include "game/hero/main.hpp"
#include "game/modes/buff_choice.hpp"

namespace thornveil::exhibits {

namespace {

/// Shows an advert until it is skipped, fails, or gives its `last` result.
template <class Advert>
Routine Watch(Ref<Exhibit> exhibit, typename Advert::Code last) {
    using Code = typename Advert::Code;
    const auto ending = std::make_shared<std::optional<Code>>();  // The advert outlives this routine.
    Advert::Create()->Initialization([ending, last](Code code) {
        // Other codes are passed over, so the wait below goes on, frame by frame, until one of
        // these three arrives.
        if (code == last || code == Code::Skip || code == Code::Error) *ending = code;
    });
    co_await FramesWhile([&] { return !*ending; });
    exhibit->Say(*ending == last         ? "The advert was watched to its end"
                 : *ending == Code::Skip ? "The advert was skipped"
                                         : "The advert could not be shown");
    co_await Seconds(kLookSeconds);
}

Routine OfferCards(Ref<Exhibit> exhibit, BuffChoice::GetAll offer) {
    BuffChoice choice;
    choice.spriteEffects = BuffSigns();
    choice.getAllCode = offer;
    co_await choice.CardSelection();
    // The choice reports through the field that made the offer: if it still holds `offer`, some
    // card was left.
    exhibit->Say(choice.getAllCode == offer ? "Not every card was taken" : "Every card was taken");
    co_await Seconds(kLookSeconds);
}

}  // namespace

Routine Splash(Ref<Exhibit> exhibit) {
    return Watch<TapAd_SplashAd>(exhibit, TapAd_SplashAd::Code::TimeOver);
}

Routine RewardVideo(Ref<Exhibit> exhibit) {
    return Watch<TapAd_RewardVideoAd>(exhibit, TapAd_RewardVideoAd::Code::Close);
}

Routine CardsForAdvert(Ref<Exhibit> exhibit) {
    return OfferCards(exhibit, BuffChoice::GetAll::ForAdvert);
}

Routine FreeCards(Ref<Exhibit> exhibit) {
    return OfferCards(exhibit, BuffChoice::GetAll::Free);
}

}  // namespace thornveil::exhibits
