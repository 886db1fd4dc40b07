/*
 * Holds the gated components off, sets up the login, and repeats the age check until it clears the
 * player or the login is cancelled. The routines are detached and work on their own copy of the
 * component list, while the answer travels through state kept for the run, so neither needs the
 * gate object. `StartGame` is the separate, later step that brings up the main UI.
 */
#include "game/startup/main_start.hpp"

#include "engine/storage/key_values.hpp"
#include "game/adverts/kit_settings.hpp"
#include "game/data/random_picks.hpp"
#include "game/data/settings_registry.hpp"
#include "platform/platform.hpp"

namespace thornveil {

namespace {

constexpr int kAwaited = -1;
constexpr int kKitSettlingMilliseconds = 1000;
constexpr int kPollMilliseconds = 100;
constexpr int kRetryMilliseconds = 30000;

struct GateState {
    bool gameStart = false;
    int addictionCode = kAwaited;
};

/// Random, and so says nothing about the player. It is made once and kept.
std::string UserIdentifier() {
    constexpr const char* kKey = "userIdentifier";
    if (std::string stored = KeyValues::GetString(kKey); !stored.empty()) return stored;

    const char letter = Extend_C::GetRandomValues<char>({'X', 'Y', 'A', 'B'});
    std::string identifier = fmt::format("{0}:{1}", letter, Rng().Range(0, 9999999));
    // The bits are read as signed, so a negative number shows two dashes in a row.
    for (int i = 0; i < 3; ++i) identifier += fmt::format("-{0}", static_cast<std::int32_t>(Rng().Bits()));
    KeyValues::SetString(kKey, identifier);
    return identifier;
}

void Switch(const Main_Start::Gated& gated, bool on) {
    for (const auto& component : gated) {
        // The list can outlive the scene, so a component may have gone by now.
        if (component) component->SetEnabled(on);
    }
}

}  // namespace

bool& Main_Start::gameStart() {
    return RunState<GateState>().gameStart;
}

int& Main_Start::addictionCode() {
    return RunState<GateState>().addictionCode;
}

void Main_Start::Start() {
    StartDetached(Initialization(disabe));
}

Routine Main_Start::Initialization(Gated gated) {
    // First of all, so that no failure below can leave the gate open.
    Switch(gated, false);
    const std::string userIdentifier = UserIdentifier();
    Log::Info("{}", userIdentifier);

    Platform::Current().login->Initialise(KitSettings::ClientId());
    co_await Milliseconds(kKitSettlingMilliseconds);
    co_await CheckAge(gated, userIdentifier);
}

Routine Main_Start::CheckAge(Gated gated, std::string userIdentifier) {
    IAgeCheckKit& kit = *Platform::Current().ageCheck;
    // The pause sits in the loop header because C++ allows no `co_await` inside a catch handler.
    // The first pass skips it; a refusal or a failure waits 30 seconds.
    for (bool kitIsReady = false;; co_await Milliseconds(kRetryMilliseconds)) {
        try {
            if (!kitIsReady) {
                kit.Initialise({.gameId = KitSettings::ClientId(), .showSwitchAccount = false, .useAgeRange = true});
                // It captures nothing, so it stays valid however late the kit calls it.
                kit.SetCallback([](int code, const std::string& /*message*/) { addictionCode() = code; });
                co_await Milliseconds(kKitSettlingMilliseconds);
            }
            addictionCode() = kAwaited;  // Before the check, whose answer may come at once.
            kit.StartCheck(userIdentifier);
            kitIsReady = true;

            while (addictionCode() == kAwaited) co_await Milliseconds(kPollMilliseconds);
            // Any other answer goes round again with the kit still set up. Only an exception makes
            // the next pass initialise it anew.
            if (addictionCode() == IAgeCheckKit::kCleared) co_return Switch(gated, true);
        } catch (const AgeCheckError& error) {
            kitIsReady = false;
            Log::Info("encounter exception:{0} message:{1}", error.code, error.what());
            if (error.code == AgeCheckError::kLoginCancelled) {
                Log::Info("登录取消");  // "login cancelled"
                co_return Engine::Current().Quit();
            }
        } catch (const std::exception& error) {
            kitIsReady = false;
            Log::Warning("The age check failed: {}", error.what());
        }
    }
}

void Main_Start::StartGame() {
    SettingsRegistry::ChangeLight();
    // Set before the UI is shown, so that what wakes with it already reads true.
    gameStart() = true;
    mainUI->SetActive(true);
    Destroy(Owner());
}

}  // namespace thornveil
