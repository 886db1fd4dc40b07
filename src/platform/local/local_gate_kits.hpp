#pragma once

#include "platform/age_check_kit.hpp"
#include "platform/login_kit.hpp"

namespace thornveil {

/// There are no accounts: every login succeeds.
class LocalLoginKit final : public ILoginKit {
public:
    void Initialise(const std::string& /*clientId*/) override {}
};

/// Checks nobody, and clears everybody at once.
class LocalAgeCheckKit final : public IAgeCheckKit {
public:
    void Initialise(const AgeCheckConfig& /*config*/) override {}
    void SetCallback(Callback answered) override { answered_ = std::move(answered); }
    void StartCheck(const std::string& /*userIdentifier*/) override { answered_(kCleared, "cleared"); }

private:
    Callback answered_;
};

}  // namespace thornveil
