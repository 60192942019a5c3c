/*
 * Sends each message to the attached captures and then, if the console is on, to an spdlog logger
 * writing to stderr. One shared state holds the capture list, the console switch and the logger,
 * and its mutex is taken by writes, switches and the registering of captures.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace mirel {
namespace {

// The mutex guards the other members. The logger is registered with spdlog by name, and a second
// registration under the same name would throw, so there must be only one LogState.
struct LogState {
    std::mutex mutex;
    std::vector<LogCapture*> captures;
    bool console = true;
    std::shared_ptr<spdlog::logger> logger = spdlog::stderr_color_mt("mirel");
};

// Built on first use, so logging works even from the constructors of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Captures are served before the console switch and the logger's level are looked at, which is
    // why they also receive messages the console drops.
    for (LogCapture* c : s.captures) c->entries_.push_back({level, std::string(message)});
    if (!s.console) return;
    switch (level) {
        // The message goes in as an argument, not as the format string, so braces in its text are
        // printed as they are.
        case LogLevel::Debug: s.logger->debug("{}", message); break;
        case LogLevel::Info: s.logger->info("{}", message); break;
        case LogLevel::Warning: s.logger->warn("{}", message); break;
        case LogLevel::Error: s.logger->error("{}", message); break;
    }
}

void Log::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().console = enabled;
}

void Log::SetDebugShown(bool shown) {
    std::lock_guard lock(State().mutex);
    State().logger->set_level(shown ? spdlog::level::debug : spdlog::level::info);
}

LogCapture::LogCapture() {
    std::lock_guard lock(State().mutex);
    State().captures.push_back(this);
}

// Removal under the lock means no Write can still be adding to this capture once the destructor
// goes on.
LogCapture::~LogCapture() {
    std::lock_guard lock(State().mutex);
    std::erase(State().captures, this);
}

// Text and level must match in the same entry. The search is a case-sensitive substring match.
bool LogCapture::Contains(std::string_view text, LogLevel level) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.message.find(text) != std::string::npos;
    });
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

// Counts exactly this level; more severe entries are not included.
int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace mirel
