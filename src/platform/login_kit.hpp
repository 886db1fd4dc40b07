#pragma once

#include <string>

namespace thornveil {

/// The publishing platform's login kit.
class ILoginKit {
public:
    virtual ~ILoginKit() = default;
    virtual void Initialise(const std::string& clientId) = 0;
};

}  // namespace thornveil
