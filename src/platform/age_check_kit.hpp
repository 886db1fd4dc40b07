#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace thornveil {

struct AgeCheckConfig {
    std::string gameId;
    bool showSwitchAccount = false;
    bool useAgeRange = false;
};

/// What any call of the age-check kit may throw.
struct AgeCheckError : std::runtime_error {
    static constexpr int kLoginCancelled = 80002;

    AgeCheckError(int errorCode, const std::string& message) : std::runtime_error(message), code(errorCode) {}
    int code;
};

/// The publishing platform's age-check kit.
class IAgeCheckKit {
public:
    /// The one answer that lets the player in.
    static constexpr int kCleared = 500;
    using Callback = std::function<void(int code, const std::string& message)>;

    virtual ~IAgeCheckKit() = default;
    virtual void Initialise(const AgeCheckConfig& config) = 0;
    virtual void SetCallback(Callback answered) = 0;
    /// The answer comes on the main thread, during this call or later.
    virtual void StartCheck(const std::string& userIdentifier) = 0;
};

}  // namespace thornveil
