#pragma once

#include "game/adverts/kit_settings.hpp"
#include "game/adverts/tap_ad_basics.hpp"

namespace thornveil {

/// The advert goes on after `OnClick`; the others end it.
enum class AdCode_TapAd_SplashAd { Error, Skip, OnClick, TimeOver };

/// The advert before the game scene.
class TapAd_SplashAd final : public TapAdBasics<SplashAdvert, AdCode_TapAd_SplashAd> {
public:
    using Code = AdCode_TapAd_SplashAd;
    static std::shared_ptr<TapAd_SplashAd> Create() { return std::make_shared<TapAd_SplashAd>(); }

    void OnSplashAdLoad() override { ShowLoaded("未加载好视频，无法播放!"); }  // "not loaded, cannot play"
    void OnAdSkip() override { End(Code::Skip); }
    void OnAdTimeOver() override { End(Code::TimeOver); }

private:
    std::unique_ptr<SplashAdvert> CreateAdvert(IAdvertKit& kit) const override {
        return kit.CreateSplash({KitSettings::Number("SplashSpaceID_Tap")});
    }
};

}  // namespace thornveil
