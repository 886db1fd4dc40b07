#include "game/startup/game_start.hpp"

#include "engine/storage/key_values.hpp"
#include "game/adverts/tap_ad_splash_ad.hpp"
#include "game/adverts/tap_ad_zav.hpp"
#include "game/startup/error_log.hpp"

namespace thornveil {

namespace {

AdvertConfig KitConfig() {
    return {.mediaId = KitSettings::Number("MediaID_Tap"),
            .mediaName = "Thornveil",
            .mediaKey = KitSettings::Text("MediaKey_Tap"),
            .mediaVersion = "1",
            .channel = KitSettings::Text("Channel_Tap"),
            .clientId = KitSettings::ClientId(),
            .debugLog = false,
            .shake = false};
}

}  // namespace

// The kit's callbacks hold this component by a handle, which is empty once the game scene is there: whatever the kit
// reports after that cannot load the scene again.

void GameStart::Awake() {
    RunState<ErrorLog>();
    TapAD_Zav::RequestPermissionIfNecessary();
    Platform::Current().adverts->Start(KitConfig(), std::make_unique<TapAD_Zav::TapAdData>(), [self = RefTo(*this)] {
        if (self) self->InitOver();
    });
}

void GameStart::InitOver() {
    if (!KeyValues::Has(TapAD_Zav::kRequestsKey)) return Engine::Current().LoadScene(kGameScene);

    TapAd_SplashAd::Create()->Initialization([self = RefTo(*this)](AdCode_TapAd_SplashAd code) {
        if (code == AdCode_TapAd_SplashAd::OnClick) {
            TapAD_Zav::AddPoint();
        } else if (self) {
            Engine::Current().LoadScene(kGameScene);
        }
    });
}

}  // namespace thornveil
