#pragma once

#include <set>

#include "engine/scene/engine.hpp"
#include "platform/platform.hpp"

namespace thornveil {

/// Loads and shows one advert `T` of the kit, and turns its callbacks into results `C` for the caller. Once it has
/// been started nobody need hold it: it lives until it is disposed of, a second after its last result.
template <class T, class C>
class TapAdBasics : public Tracked, public T::Listener, public std::enable_shared_from_this<TapAdBasics<T, C>> {
public:
    using Action = std::function<void(C)>;

    /// `action` gets every result, and at least one.
    virtual void Initialization(Action action) {
        AdAction = std::move(action);
        Running().insert(this->shared_from_this());
        if (!KitHasStarted()) return End(C::Error);

        DisposeAdvert();
        value = CreateAdvert(*Platform::Current().adverts);
        value->loadListener = RefTo(*this);
        value->Load();
    }

    /// Takes effect after a wait, so that the kit has finished with the callback that asked for it.
    void Dispose() { StartDetached(DisposeLater(this->shared_from_this())); }

    void OnError(int code, const std::string& message) override {
        Report(C::Error);
        Log::Warning("{0}: {1}", code, message);
        Dispose();
    }
    void OnAdClick() override { Report(C::OnClick); }

protected:
    virtual std::unique_ptr<T> CreateAdvert(IAdvertKit& kit) const = 0;

    /// `complaint` is logged when there is no advert to show.
    void ShowLoaded(std::string_view complaint) {
        if (!KitHasStarted()) return;
        if (!value) {
            Log::Error("[AD] {}", complaint);
            return End(C::Error);
        }
        value->interactionListener = RefTo(*this);
        value->Show();
    }
    void Report(C result) const {
        // A copy, because the handler may replace itself.
        if (const Action action = AdAction) Guarded([&] { action(result); });
    }
    void End(C result) {
        Report(result);
        Dispose();
    }

private:
    static constexpr int kDisposalDelayMilliseconds = 1000;
    using Shared = std::shared_ptr<TapAdBasics>;

    static std::set<Shared>& Running() { return RunState<std::set<Shared>>(); }

    static bool KitHasStarted() {
        const bool started = Platform::Current().adverts->HasStarted();
        if (!started) Log::Info("TapAd 需要先初始化!");  // "must be started first"
        return started;
    }

    static Routine DisposeLater(Shared self) {
        co_await Milliseconds(kDisposalDelayMilliseconds);
        Running().erase(self);
        if (std::exchange(self->disposedValue, true)) co_return;
        self->AdAction = nullptr;
        self->DisposeAdvert();
    }
    void DisposeAdvert() {
        if (const auto advert = std::move(value)) advert->Dispose();
    }

    Action AdAction;
    std::unique_ptr<T> value;
    bool disposedValue = false;
};

}  // namespace thornveil
