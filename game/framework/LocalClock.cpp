/*
 * Converts a point in time to local calendar fields, and those fields to and from a fixed
 * 19-character text. Format pads each field with zeros, which gives Parse the fixed offsets it
 * relies on for four-digit years.
 */
#include "game/framework/LocalClock.h"

#include <fmt/format.h>

#include <charconv>
#include <ctime>

namespace mirel {

LocalClock::Fields LocalClock::ToFields(std::chrono::system_clock::time_point t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    // std::tm counts years from 1900 and months from 0, so 125 and 2 become 2025 and 3.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string LocalClock::Format(const Fields& f) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", f.year, f.month, f.day, f.hour, f.minute, f.second);
}

bool LocalClock::Parse(std::string_view text, Fields& out) {
    // Exactly "YYYY-MM-DD HH:MM:SS".
    if (text.size() != 19) return false;
    Fields f;
    int* fields[6] = {&f.year, &f.month, &f.day, &f.hour, &f.minute, &f.second};
    const size_t at[6] = {0, 5, 8, 11, 14, 17};
    const size_t len[6] = {4, 2, 2, 2, 2, 2};
    const char separators[5] = {'-', '-', ' ', ':', ':'};
    // Each separator sits right behind its field, at offsets 4, 7, 10, 13 and 16.
    for (int i = 0; i < 5; ++i)
        if (text[at[i] + len[i]] != separators[i]) return false;
    for (int i = 0; i < 6; ++i) {
        const char* first = text.data() + at[i];
        const char* last = first + len[i];
        auto [end, error] = std::from_chars(first, last, *fields[i]);
        // Stopping before `last` means a non-digit inside the field, as in "1x".
        if (error != std::errc() || end != last) return false;
    }
    if (f.month < 1 || f.month > 12 || f.day < 1 || f.day > 31 || f.hour > 23 || f.minute > 59 || f.second > 60)
        return false;
    out = f;
    return true;
}

}  // namespace mirel
