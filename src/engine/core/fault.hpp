#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace thornveil {

/// The calling stack as text, one function a line.
std::string CaptureTrace();

/// A type's name as the code writes it inside the game's namespace: "UiRect", "ZavAI::ComBatAI_A".
std::string TypeName(const std::type_info& type);

/// An exception that remembers where it was thrown, so that the log shows the cause and not the catcher.
class Fault : public std::runtime_error {
public:
    explicit Fault(const std::string& message) : std::runtime_error(message), trace_(CaptureTrace()) {}
    const std::string& Trace() const { return trace_; }

private:
    std::string trace_;
};

/// A missing or malformed asset; the message names it. The one fault that the game does not play on after.
class AssetError : public Fault {
public:
    using Fault::Fault;
};

}  // namespace thornveil
