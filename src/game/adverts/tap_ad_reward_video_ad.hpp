#pragma once

#include "game/adverts/kit_settings.hpp"
#include "game/adverts/tap_ad_basics.hpp"
#include "game/adverts/tap_ad_zav.hpp"

namespace thornveil {

/// The advert goes on after `OnClick`, and after `TimeOver` (watched to the end) until `Close`.
enum class AdCode_TapAd_RewardVideoAd { Error, Skip, OnClick, TimeOver, Close };

/// The video that pays for taking every card at once.
class TapAd_RewardVideoAd final : public TapAdBasics<RewardVideoAdvert, AdCode_TapAd_RewardVideoAd> {
public:
    using Code = AdCode_TapAd_RewardVideoAd;
    static std::shared_ptr<TapAd_RewardVideoAd> Create() { return std::make_shared<TapAd_RewardVideoAd>(); }

    void Initialization(Action action) override {
        TapAD_Zav::RequestPermissionIfNecessary();
        TapAdBasics::Initialization(std::move(action));
    }

    void OnRewardVideoAdLoad() override { ShowLoaded("未加载好视频,无法播放!"); }  // "not loaded, cannot play"
    void OnSkippedVideo() override { End(Code::Skip); }
    void OnVideoError() override { End(Code::Error); }
    void OnVideoComplete() override { Report(Code::TimeOver); }
    void OnAdClose() override { End(Code::Close); }

private:
    std::unique_ptr<RewardVideoAdvert> CreateAdvert(IAdvertKit& kit) const override {
        return kit.CreateRewardVideo({KitSettings::Number("RewardSpaceID_Tap")});
    }
};

}  // namespace thornveil
