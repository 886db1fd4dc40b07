#pragma once

#include "engine/core/log.hpp"

namespace thornveil {

/// Appends every error and exception to "errorLog.txt", and announces it with a toast, for as long as it exists. A
/// message with a notice for the player (a save that could not be read or written) is appended too, and the toast
/// tells the notice. The file keeps only the newest entries.
class ErrorLog {
public:
    /// About 25 errors with their stack traces.
    static constexpr std::size_t kLargestLog = std::size_t{64} << 10;

    ErrorLog();

private:
    void Handle(const LogEntry& entry);
    static void SaveLog(const std::string& message, const std::string& filePath);
    static void ShowToast(const std::string& message);

    std::string logFilePath;
    bool handling_ = false;
    Subscription listening_;
};

}  // namespace thornveil
