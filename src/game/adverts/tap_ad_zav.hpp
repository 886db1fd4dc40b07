#pragma once

#include "platform/advert_controller.hpp"

namespace thornveil {

/// What the adverts share: the permission request, the counters, and the answers to the kit's questions.
class TapAD_Zav {
public:
    class TapAdData final : public IAdvertController {
    public:
        bool CanUseLocation() const override { return true; }
        std::optional<AdvertLocation> Location() const override { return std::nullopt; }
        bool CanUsePhoneState() const override { return true; }
        std::string DeviceImei() const override { return {}; }
        bool CanUseWifiState() const override { return true; }
        bool CanWriteExternalStorage() const override { return true; }
        std::string DeviceOaid() const override { return {}; }
        bool HasListPermission() const override { return true; }
        bool CanUseAndroidId() const override { return true; }
        AdvertUser User() const override;
    };

    // Keys of the key-value store.
    /// How often every buff has been asked for at once. While it exists, the game starts with a splash advert.
    static constexpr const char* kRequestsKey = "ADRequest";
    /// When a reward video was last watched to its end.
    static constexpr const char* kLastPlayTimeKey = "LastPlayTime";

    /// Asks once a run.
    static void RequestPermissionIfNecessary();

    /// The stored count of advert clicks and of reward videos watched to the end.
    static int tapAdPoints();
    static void tapAdPoints(int value);
    static void AddPoint();

private:
    bool initialized_A = false;
};

}  // namespace thornveil
