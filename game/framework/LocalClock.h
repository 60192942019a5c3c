#pragma once
#include <chrono>
#include <string>
#include <string_view>

namespace mirel {

// The device's local calendar, and the text form dates are stored in ("2025-03-09 14:05:00").
class LocalClock {
public:
    struct Fields {
        int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    };
    static Fields ToFields(std::chrono::system_clock::time_point t);
    static std::string Format(const Fields& f);
    // False, leaving `out` alone, for text that is not such a date.
    static bool Parse(std::string_view text, Fields& out);
};

}  // namespace mirel
