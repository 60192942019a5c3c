#pragma once

#include <string>

namespace mirel::base {

// A lunar date with its texts, as ChinaDate gives it. Empty strings mean "none that day".
struct CNDate {
    int cnIntYear = 0;
    int cnIntMonth = 0;
    int cnIntDay = 0;
    std::string cnStrYear;    // stem-branch year
    std::string cnStrMonth;   // 正月 … 十二月
    std::string cnStrDay;     // 初一 … 三十
    std::string cnAnm;        // zodiac animal
    std::string cnSolarTerm;  // on a solar term day
    std::string cnFtvl;       // lunar festival
    std::string cnFtvs;       // Gregorian festival
};

}  // namespace mirel::base
