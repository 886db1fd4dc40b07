#pragma once

#include <string>

namespace thornveil {

/// A short message over whatever is on the screen.
class IToast {
public:
    virtual ~IToast() = default;
    /// May be called at any moment of a frame: the message is posted, and appears later.
    virtual void Show(const std::string& message) = 0;
};

}  // namespace thornveil
