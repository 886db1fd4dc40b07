#include "game/startup/error_log.hpp"

#include "engine/storage/user_files.hpp"
#include "platform/platform.hpp"

namespace thornveil {

namespace {

/// Whole entries from the end of `log`, in at most `room` bytes. Each entry ends with a blank line.
std::string_view NewestEntries(std::string_view log, std::size_t room) {
    if (log.size() <= room) return log;
    const std::size_t next = log.find("\n\n[", log.size() - room);
    return next == std::string_view::npos ? std::string_view() : log.substr(next + 2);
}

/// Cut short at a whole character, so that the log stays UTF-8.
std::string_view Shortened(std::string_view text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
    return text.substr(0, bytes);
}

}  // namespace

ErrorLog::ErrorLog()
    : logFilePath(UserFiles::PathOf("errorLog.txt")),
      listening_(Log::Stream().Subscribe([this](const LogEntry& entry) { Handle(entry); })) {
    for (const LogEntry& notice : UserFiles::ClaimNotices()) Handle(notice);
}

void ErrorLog::Handle(const LogEntry& entry) {
    // Its own failures come back through the stream, and must go no further.
    if ((!entry.IsError() && entry.notice.empty()) || handling_) return;
    handling_ = true;
    Guarded([&] {
        SaveLog(fmt::format("[{0}] {1}\n{2}\n\n", LocalTimeText(), entry.message, entry.trace), logFilePath);
        ShowToast(entry.notice.empty() ? "Error occurred, check log file." : entry.notice);
    });
    handling_ = false;
}

void ErrorLog::SaveLog(const std::string& message, const std::string& filePath) {
    try {
        // Mostly a plain append. Past the limit the file is written afresh, without its older half.
        const std::string_view entry = Shortened(message, kLargestLog / 2);
        const std::string kept = UserFiles::ReadEnd(filePath, kLargestLog);
        const std::error_code error =
            kept.size() + entry.size() <= kLargestLog
                ? UserFiles::Append(filePath, entry)
                : UserFiles::Write(filePath, fmt::format("{}{}", NewestEntries(kept, kLargestLog / 2), entry));
        if (error) throw std::system_error(error);
    } catch (const std::exception& error) {
        Log::Error("Failed to save log to file: {}", error.what());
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
