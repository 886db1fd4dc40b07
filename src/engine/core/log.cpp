/*
 * Sends log entries to the subscribers of one process-wide event and keeps none of them. Whatever
 * is logged leaves through `Publish`, which lets no listener's exception out. Entries from `Error`
 * upward carry a trace, taken on the spot or, for a caught `Fault`, from the fault itself.
 */
#include "engine/core/log.hpp"

#include <cstdio>

#include "engine/core/fault.hpp"

namespace thornveil::Log {

namespace {

/// A listener that fails cannot be reported through the stream that it is failing on.
void Publish(const LogEntry& entry) noexcept {
    try {
        Stream().Raise(entry);
    } catch (...) {
        std::fprintf(stderr, "A log listener failed on: %s\n", entry.message.c_str());
    }
}

}  // namespace

Event<const LogEntry&>& Stream() {
    // Built on first use, so that it is ready even for code that logs during static
    // initialisation.
    static Event<const LogEntry&> stream;
    return stream;
}

void Write(LogLevel level, std::string message) {
    Publish({level, std::move(message), level >= LogLevel::Error ? CaptureTrace() : std::string()});
}

LogEntry Notify(LogLevel level, std::string message, std::string notice) {
    LogEntry entry{level, std::move(message), level >= LogLevel::Error ? CaptureTrace() : std::string()};
    entry.notice = std::move(notice);
    Publish(entry);
    return entry;
}

void CurrentException() noexcept {
    try {
        // Rethrows what is being handled to learn its type; with nothing being handled, this ends
        // the program.
        throw;
    } catch (const Fault& fault) {
        Publish({LogLevel::Exception, fault.what(), fault.Trace(), dynamic_cast<const AssetError*>(&fault) != nullptr});
    } catch (const std::exception& error) {
        Write(LogLevel::Exception, error.what());
    } catch (...) {
        Write(LogLevel::Exception, "Unknown exception");
    }
}

Subscription EchoToStderr() {
    return Stream().Subscribe([](const LogEntry& entry) {
        if (entry.level == LogLevel::Info) return;
        fmt::print(stderr, "{}: {}\n", entry.IsError() ? "error" : "warning", entry.message);
        // A broken asset is printed without its trace.
        if (!entry.trace.empty() && !entry.brokenAsset) fmt::print(stderr, "{}\n", entry.trace);
    });
}

}  // namespace thornveil::Log
