#pragma once
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace mirel {

enum class LogLevel { Debug, Info, Warning, Error };

// The engine log. Everything goes through spdlog; tests attach a LogCapture to read what was said.
class Log {
public:
    static void Write(LogLevel level, std::string_view message);
    // Routine goings-on (what the stand-in SDKs are told, pools, loads): shown with --debug.
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <typename... Args>
    static void Debugf(fmt::format_string<Args...> f, Args&&... args) { Debug(fmt::format(f, std::forward<Args>(args)...)); }
    template <typename... Args>
    static void Infof(fmt::format_string<Args...> f, Args&&... args) { Info(fmt::format(f, std::forward<Args>(args)...)); }
    template <typename... Args>
    static void Warningf(fmt::format_string<Args...> f, Args&&... args) { Warning(fmt::format(f, std::forward<Args>(args)...)); }
    template <typename... Args>
    static void Errorf(fmt::format_string<Args...> f, Args&&... args) { Error(fmt::format(f, std::forward<Args>(args)...)); }

    // Silences the console (the capturing sinks still hear everything).
    static void SetConsoleEnabled(bool enabled);
    // Debug messages reach the console only when shown (off by default); captures always hear them.
    static void SetDebugShown(bool shown);
};

struct LogEntry {
    LogLevel level;
    std::string message;
};

// Collects every message logged while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    bool Contains(std::string_view text, LogLevel level) const;
    bool Contains(std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    friend class Log;
    std::vector<LogEntry> entries_;
};

}  // namespace mirel
