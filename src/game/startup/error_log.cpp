#include "game/startup/error_log.hpp"

#include "engine/storage/user_files.hpp"
#include "platform/platform.hpp"

namespace thornveil {

ErrorLog::ErrorLog()
    : logFilePath(UserFiles::PathOf("errorLog.txt")),
      listening_(Log::Stream().Subscribe([this](const LogEntry& entry) { Handle(entry); })) {}

void ErrorLog::Handle(const LogEntry& entry) {
    // Its own failures come back through the stream, and must go no further.
    if (!entry.IsError() || handling_) return;
    handling_ = true;
    Guarded([&] {
        SaveLog(fmt::format("[{0}] {1}\n{2}\n\n", LocalTimeText(), entry.message, entry.trace), logFilePath);
        ShowToast("Error occurred, check log file.");
    });
    handling_ = false;
}

void ErrorLog::SaveLog(const std::string& message, const std::string& filePath) {
    if (const auto error = UserFiles::Append(filePath, message)) {
        Log::Error("Failed to save log to file: {}", error.message());
    }
}

void ErrorLog::ShowToast(const std::string& message) {
    try {
        Platform::Current().toast->Show(message);
    } catch (const std::exception& error) {
        Log::Error("Failed to show toast: {}", error.what());
    }
}

}  // namespace thornveil
