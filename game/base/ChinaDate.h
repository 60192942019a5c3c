#pragma once

#include <chrono>

#include "game/base/CNDate.h"

namespace mirel::base {

// Static converter from a Gregorian day (1900-01-31 to 2049-12-31) to a CNDate, with its own
// lunar year table; out-of-range days throw std::out_of_range.
class ChinaDate {
public:
    static CNDate getChinaDate(std::chrono::year_month_day date);
    static int GetDaysByMonth(int year, int month);
    // The Monday of the date's week, the week running Monday to Sunday.
    static std::chrono::year_month_day GetMondayDateByDate(std::chrono::year_month_day date);
};

}  // namespace mirel::base
