/*
 * Measures how long ago a moment kept in PlayerPrefs was, by the system clock. SetOfflineTime
 * writes the moment as text; both getters go through Elapsed, which reads it back, bounds it and
 * converts the difference to the unit asked for. The int getter then caps and truncates that
 * result.
 */
#include "game/framework/TIO_TimeManager.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/framework/LocalClock.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <limits>

namespace mirel {

namespace {

using Clock = std::chrono::system_clock;

int64_t ToMillis(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

Clock::time_point FromMillis(int64_t ms) { return Clock::time_point(std::chrono::milliseconds(ms)); }

}  // namespace

// The elapsed time in the unit's total, from the stored moment to now.
double TIO_TimeManager::Elapsed(TimeType unit, std::string_view key) {
    const Clock::time_point now = Clock::now();
    const int64_t nowMs = ToMillis(now);
    // Stores the reading taken above rather than a new one, so the first query of a key gives
    // exactly 0.
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetString(key, std::to_string(nowMs));
    const std::string text = PlayerPrefs::GetString(key);
    int64_t ms = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ms);
    // from_chars stops at the first character that does not fit, so "123abc" would pass as 123
    // without the test that parsing reached the end.
    const bool whole = end == text.data() + text.size() && !text.empty();
    // A number past the 64-bit range is as far out as it says: before 1970 or after now.
    if (whole && error == std::errc::result_out_of_range) {
        ms = text[0] == '-' ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
        error = std::errc();
    }
    // Stays at now when the text is not a number, so the elapsed time is then 0.
    int64_t storedMs = nowMs;
    if (error != std::errc() || !whole) {
        Log::Error(fmt::format("GetOfflineTime: the time stored under \"{}\" is not a number: \"{}\"", key, text));
    } else {
        storedMs = std::clamp<int64_t>(ms, 0, nowMs);
        if (storedMs != ms && warnedOutOfRange_.emplace(key).second)
            Log::Warningf("GetOfflineTime: \"{}\" holds {}, outside 1970 … now; reading it as {}", key, text,
                          storedMs == 0 ? "1970" : "now");
    }
    Log::Info(fmt::format("offline time {}: now {}, stored {}", key, LocalClock::Format(LocalClock::ToFields(now)),
                          LocalClock::Format(LocalClock::ToFields(FromMillis(storedMs)))));
    // For example, a gap of 5,400,000 ms is 5400 seconds, which gives 90 minutes or 1.5 hours; the
    // int getter turns the latter into 1.
    const double seconds = static_cast<double>(nowMs - storedMs) / 1000.0;
    switch (unit) {
        case TimeType::Hour: return seconds / 3600.0;
        case TimeType::Second: return seconds;
        default: return seconds / 60.0;
    }
}

void TIO_TimeManager::SetOfflineTime(std::string_view key) { PlayerPrefs::SetString(key, std::to_string(ToMillis(Clock::now()))); }

int TIO_TimeManager::GetOfflineTimeToInt(TimeType unit, std::string_view key) {
    // Seconds since 1970 pass the int range in 2038.
    const double elapsed = Elapsed(unit, key);
    // Converting a double beyond the int range is undefined, so the bound is tested before the
    // cast.
    return elapsed >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                           : static_cast<int>(elapsed);
}

double TIO_TimeManager::GetOfflineTimeToDouble(TimeType unit, std::string_view key) { return Elapsed(unit, key); }

}  // namespace mirel
