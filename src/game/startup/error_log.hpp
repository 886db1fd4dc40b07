#pragma once

#include "engine/core/log.hpp"

namespace thornveil {

/// Appends every error and exception to "errorLog.txt", and announces it with a toast, for as long as it exists.
class ErrorLog {
public:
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
