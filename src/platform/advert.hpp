#pragma once

#include <string>

#include "engine/core/handle.hpp"

namespace thornveil {

class IAdvertListener {
public:
    virtual ~IAdvertListener() = default;
    /// The advert could not be loaded.
    virtual void OnError(int code, const std::string& message) = 0;
    /// The advert goes on after it.
    virtual void OnAdClick() = 0;
};

class ISplashListener : public IAdvertListener {
public:
    virtual void OnSplashAdLoad() = 0;
    virtual void OnAdSkip() = 0;
    virtual void OnAdTimeOver() = 0;
};

class IRewardVideoListener : public IAdvertListener {
public:
    virtual void OnRewardVideoAdLoad() = 0;
    virtual void OnRewardVideoAdCached() {}
    virtual void OnAdShow() {}
    virtual void OnSkippedVideo() = 0;
    virtual void OnVideoError() = 0;
    /// The video stays on the screen until `OnAdClose`.
    virtual void OnVideoComplete() = 0;
    virtual void OnRewardVerify() {}
    virtual void OnAdClose() = 0;
};

/// One advert of the kit.
template <class ListenerRole>
class Advert {
public:
    using Listener = ListenerRole;
    virtual ~Advert() = default;

    Ref<Listener> loadListener;         ///< Hears how `Load` ended.
    Ref<Listener> interactionListener;  ///< Hears what happens after `Show`.

    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Dispose() = 0;
};

using SplashAdvert = Advert<ISplashListener>;
using RewardVideoAdvert = Advert<IRewardVideoListener>;

}  // namespace thornveil
