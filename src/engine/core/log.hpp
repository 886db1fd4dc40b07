#pragma once

#include <string>
#include <utility>

#include <fmt/core.h>

#include "engine/core/event.hpp"

namespace thornveil {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string trace;         ///< Errors and exceptions have one.
    bool brokenAsset = false;  ///< It reports an `AssetError`.
    std::string notice;        ///< What the player is to be told on the screen, when it concerns them.

    bool IsError() const { return level >= LogLevel::Error; }
};

/// The log stream. It prints nothing by itself: the window's loop, the error file and the console subscribe.
namespace Log {

Event<const LogEntry&>& Stream();

void Write(LogLevel level, std::string message);
/// Logs a message with a `notice` for the player, and answers the entry.
LogEntry Notify(LogLevel level, std::string message, std::string notice);
/// Logs the exception being handled; call it from a `catch` block.
void CurrentException() noexcept;
/// Prints warnings and worse to stderr for as long as the subscription is kept.
Subscription EchoToStderr();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}
/// A fault that is reported and not thrown.
template <class... Args>
void Exception(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Exception, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

/// Calls game code from the engine: an exception is logged, and the game goes on.
template <class Callback>
void Guarded(Callback&& callback) noexcept {
    try {
        callback();
    } catch (...) {
        Log::CurrentException();
    }
}

}  // namespace thornveil
