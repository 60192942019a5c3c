#include "game/framework/TIO_TimeManager.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/framework/LocalClock.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cstdint>

namespace mirel {

namespace {

using Clock = std::chrono::system_clock;

int64_t ToMillis(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

Clock::time_point FromMillis(int64_t ms) { return Clock::time_point(std::chrono::milliseconds(ms)); }

// The elapsed time in the unit's total, from the stored moment to now.
double Elapsed(TimeType unit, std::string_view key) {
    const Clock::time_point now = Clock::now();
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetString(key, std::to_string(ToMillis(now)));
    const std::string text = PlayerPrefs::GetString(key);
    int64_t ms = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ms);
    Clock::time_point stored = now;
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        Log::Error(fmt::format("GetOfflineTime: the time stored under \"{}\" is not a number: \"{}\"", key, text));
    else
        stored = FromMillis(ms);
    Log::Info(fmt::format("offline time {}: now {}, stored {}", key, LocalClock::Format(LocalClock::ToFields(now)),
                          LocalClock::Format(LocalClock::ToFields(stored))));
    const double seconds = std::chrono::duration<double>(now - stored).count();
    switch (unit) {
        case TimeType::Hour: return seconds / 3600.0;
        case TimeType::Second: return seconds;
        default: return seconds / 60.0;
    }
}

}  // namespace

void TIO_TimeManager::SetOfflineTime(std::string_view key) { PlayerPrefs::SetString(key, std::to_string(ToMillis(Clock::now()))); }

int TIO_TimeManager::GetOfflineTimeToInt(TimeType unit, std::string_view key) {
    return static_cast<int>(Elapsed(unit, key));
}

double TIO_TimeManager::GetOfflineTimeToDouble(TimeType unit, std::string_view key) { return Elapsed(unit, key); }

}  // namespace mirel
