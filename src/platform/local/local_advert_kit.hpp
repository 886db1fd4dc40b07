#pragma once

#include "platform/advert_kit.hpp"

namespace thornveil {

/// Is ready at once, asks the controller nothing, and shows an `AdvertPlaceholder` for every advert.
class LocalAdvertKit final : public IAdvertKit {
public:
    void RequestPermissions() override {}
    void Start(const AdvertConfig& config, std::unique_ptr<IAdvertController> controller,
               std::function<void()> ready) override;
    bool HasStarted() const override { return started_; }

    std::unique_ptr<SplashAdvert> CreateSplash(const AdvertRequest& request) override;
    std::unique_ptr<RewardVideoAdvert> CreateRewardVideo(const AdvertRequest& request) override;

private:
    bool started_ = false;
};

}  // namespace thornveil
