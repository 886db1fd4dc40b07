#pragma once

#include <vector>

#include "platform/platform.hpp"

namespace thornveil {

/// Puts a kit in the place of the local one.
template <class Kit, class Role>
Kit& Install(std::unique_ptr<Role>& place) {
    place = std::make_unique<Kit>();
    return static_cast<Kit&>(*place);
}

/// An advertising kit that only notes what it is asked; the test makes the callbacks.
struct ScriptedAdvertKit final : IAdvertKit {
    template <class Kind>
    struct Noting final : Kind {
        Noting(ScriptedAdvertKit& owner, Ref<typename Kind::Listener>& heard) : kit(owner), listener(heard) {}
        void Load() override {
            kit.calls.emplace_back("load");
            listener = this->loadListener;
        }
        void Show() override {
            kit.calls.emplace_back("show");
            listener = this->interactionListener;
        }
        void Dispose() override { kit.calls.emplace_back("dispose"); }

        ScriptedAdvertKit& kit;
        Ref<typename Kind::Listener>& listener;
    };

    void RequestPermissions() override { calls.emplace_back("permissions"); }
    void Start(const AdvertConfig& config, std::unique_ptr<IAdvertController> /*controller*/,
               std::function<void()> whenReady) override {
        calls.push_back("start " + config.mediaName);
        ready = std::move(whenReady);
    }
    bool HasStarted() const override { return started; }
    std::unique_ptr<SplashAdvert> CreateSplash(const AdvertRequest& /*request*/) override {
        return std::make_unique<Noting<SplashAdvert>>(*this, splash);
    }
    std::unique_ptr<RewardVideoAdvert> CreateRewardVideo(const AdvertRequest& /*request*/) override {
        return std::make_unique<Noting<RewardVideoAdvert>>(*this, video);
    }

    bool started = true;
    std::function<void()> ready;
    Ref<ISplashListener> splash;
    Ref<IRewardVideoListener> video;
    std::vector<std::string> calls;
};

/// An age check that plays one step of its script each time it is started, and after the last stays silent.
struct ScriptedAgeCheckKit final : IAgeCheckKit {
    void Initialise(const AgeCheckConfig& /*config*/) override { ++initialisations; }
    void SetCallback(Callback callback) override { answer = std::move(callback); }
    void StartCheck(const std::string& userIdentifier) override {
        checked.push_back(userIdentifier);
        if (checked.size() <= script.size()) script[checked.size() - 1]();
    }
    std::function<void()> Answering(int code) {
        return [this, code] { answer(code, ""); };
    }

    std::vector<std::function<void()>> script;
    Callback answer;
    int initialisations = 0;
    std::vector<std::string> checked;
};

}  // namespace thornveil
