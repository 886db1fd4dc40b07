/*
 * Plays the part of an advertising kit with a countdown screen in place of real adverts. Starting
 * and loading report success before they return, so the load listener must be set before Load.
 * Show opens a placeholder and ties its events to the interaction listener, which must be set by
 * then too. The placeholder stays until Dispose destroys it, though its own buttons hide it
 * earlier.
 */
#include "platform/local/local_advert_kit.hpp"

#include "engine/scene/template.hpp"
#include "platform/local/advert_placeholder.hpp"

namespace thornveil {

namespace {

constexpr float kSplashSeconds = 3;
constexpr float kVideoSeconds = 5;

template <class Kind>
class LocalAdvert : public Kind {
public:
    // An advert that was never shown has no placeholder, and disposing of it does nothing.
    void Dispose() override {
        if (placeholder_) Destroy(placeholder_->Owner());
    }

protected:
    using Listener = typename Kind::Listener;

    AdvertPlaceholder& Open(float seconds) {
        placeholder_ = RefTo(Instantiate(AdvertPlaceholder::kTemplate).template Get<AdvertPlaceholder>());
        placeholder_->secondsLeft = seconds;
        Pass(placeholder_->clicked, &Listener::OnAdClick);
        return *placeholder_;
    }
    void Pass(Event<>& event, void (Listener::*callback)()) {
        // The listener is taken as it is at this moment, so one set after Show hears nothing of
        // these events. It is checked again at each event, because it may be gone by then.
        passing_.push_back(event.Subscribe([listener = this->interactionListener, callback] {
            if (listener) (*listener.*callback)();
        }));
    }

private:
    Ref<AdvertPlaceholder> placeholder_;
    std::vector<Subscription> passing_;
};

class LocalSplash final : public LocalAdvert<SplashAdvert> {
    void Load() override { loadListener->OnSplashAdLoad(); }
    void Show() override {
        AdvertPlaceholder& placeholder = Open(kSplashSeconds);
        // Closing the splash after its time is up is not passed on; the listener has already heard
        // that the time is over.
        Pass(placeholder.skipped, &Listener::OnAdSkip);
        Pass(placeholder.finished, &Listener::OnAdTimeOver);
    }
};

class LocalRewardVideo final : public LocalAdvert<RewardVideoAdvert> {
    void Load() override {
        loadListener->OnRewardVideoAdCached();
        loadListener->OnRewardVideoAdLoad();
    }
    void Show() override {
        AdvertPlaceholder& placeholder = Open(kVideoSeconds);
        // A skipped video gets no OnAdClose, since the placeholder raises either skipped or closed
        // when it is left.
        Pass(placeholder.skipped, &Listener::OnSkippedVideo);
        Pass(placeholder.finished, &Listener::OnVideoComplete);
        Pass(placeholder.finished, &Listener::OnRewardVerify);
        Pass(placeholder.closed, &Listener::OnAdClose);
        interactionListener->OnAdShow();
    }
};

}  // namespace

void LocalAdvertKit::Start(const AdvertConfig& /*config*/, std::unique_ptr<IAdvertController> /*controller*/,
                           std::function<void()> ready) {
    // Set before the callback, so that code run by it already finds the kit started.
    started_ = true;
    ready();
}

std::unique_ptr<SplashAdvert> LocalAdvertKit::CreateSplash(const AdvertRequest& /*request*/) {
    return std::make_unique<LocalSplash>();
}

std::unique_ptr<RewardVideoAdvert> LocalAdvertKit::CreateRewardVideo(const AdvertRequest& /*request*/) {
    return std::make_unique<LocalRewardVideo>();
}

}  // namespace thornveil
