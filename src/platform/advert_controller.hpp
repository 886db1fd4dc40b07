/*
 * Declares what an advertising kit can ask of the game: which device data it may use, that data
 * itself, and facts about the player. An implementation is passed to IAdvertKit::Start as a
 * unique_ptr, so the caller gives up its ownership there.
 */
#pragma once

#include <optional>
#include <string>

namespace thornveil {

struct AdvertLocation {
    double latitude = 0;
    double longitude = 0;
};

struct AdvertUser {
    int realAge = 0;
    int realSex = 0;
    int avatarSex = 0;
    int avatarLevel = 0;
    int payedUserStatus = 0;
};

/// Answers an advertising kit's questions about what it may use and who is playing.
class IAdvertController {
public:
    virtual ~IAdvertController() = default;

    virtual bool CanUseLocation() const = 0;
    // An empty answer differs from a location of 0, 0, which is a real place.
    virtual std::optional<AdvertLocation> Location() const = 0;
    virtual bool CanUsePhoneState() const = 0;
    virtual std::string DeviceImei() const = 0;
    virtual bool CanUseWifiState() const = 0;
    virtual bool CanWriteExternalStorage() const = 0;
    virtual std::string DeviceOaid() const = 0;
    virtual bool HasListPermission() const = 0;
    virtual bool CanUseAndroidId() const = 0;
    virtual AdvertUser User() const = 0;
};

}  // namespace thornveil
