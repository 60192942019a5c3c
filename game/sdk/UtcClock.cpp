/*
 * Formats a moment as UTC text, splitting it into whole seconds for the calendar part and a
 * remainder in milliseconds.
 */
#include "game/sdk/UtcClock.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace mirel {

std::string UtcText(std::chrono::system_clock::time_point moment) {
    const auto ms = std::chrono::time_point_cast<std::chrono::milliseconds>(moment);
    const auto seconds = std::chrono::time_point_cast<std::chrono::seconds>(ms);
    // A remainder of 5 prints as .005 through the three-digit padding.
    const auto millis = (ms - seconds).count();
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03d}Z", fmt::gmtime(std::chrono::system_clock::to_time_t(seconds)), millis);
}

}  // namespace mirel
