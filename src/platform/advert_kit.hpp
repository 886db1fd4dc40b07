#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/advert.hpp"
#include "platform/advert_controller.hpp"

namespace thornveil {

struct AdvertConfig {
    std::int64_t mediaId = 0;
    std::string mediaName;
    std::string mediaKey;
    std::string mediaVersion;
    std::string channel;
    std::string clientId;
    bool debugLog = false;
    bool shake = false;  ///< Whether shaking the phone counts as a click.
};

struct AdvertRequest {
    std::int64_t spaceId = 0;
};

/// The publishing platform's advertising kit. Every callback comes on the main thread, during the call or later.
class IAdvertKit {
public:
    virtual ~IAdvertKit() = default;

    virtual void RequestPermissions() = 0;
    virtual void Start(const AdvertConfig& config, std::unique_ptr<IAdvertController> controller,
                       std::function<void()> ready) = 0;
    virtual bool HasStarted() const = 0;

    virtual std::unique_ptr<SplashAdvert> CreateSplash(const AdvertRequest& request) = 0;
    virtual std::unique_ptr<RewardVideoAdvert> CreateRewardVideo(const AdvertRequest& request) = 0;
};

}  // namespace thornveil
