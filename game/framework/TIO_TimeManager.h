#pragma once
#include "game/framework/SingleTon.h"

#include <set>
#include <string>
#include <string_view>

namespace mirel {

enum class TimeType { Hour = 0, Minute = 1, Second = 2 };

// Time since a stored moment (how long the player was away).
class TIO_TimeManager : public SingleTon<TIO_TimeManager> {
public:
    // Stores now under key, as the decimal text of the moment in milliseconds since 1970 (UTC), so
    // a change of time zone does not move it.
    void SetOfflineTime(std::string_view key);
    // Now minus the stored moment in whole hours, seconds, or (any other unit) minutes. A key
    // that was never set is set to now first. A stored moment before 1970 or after now (edited,
    // or a clock put back) reads as the nearest of the two, with one warning per key and run, so
    // the time away is never negative and no arithmetic on it can overflow.
    int GetOfflineTimeToInt(TimeType unit, std::string_view key);
    double GetOfflineTimeToDouble(TimeType unit, std::string_view key);

private:
    double Elapsed(TimeType unit, std::string_view key);
    std::set<std::string, std::less<>> warnedOutOfRange_;
};

}  // namespace mirel
