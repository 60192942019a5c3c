#pragma once

#include <chrono>
#include <string>

namespace mirel::base {

// The Chinese lunar date of one Gregorian day (1900-01-31 to 2049-12-31), with its stem-branch
// names, zodiac animal, solar terms, constellations and holidays. All texts are Chinese.
// Out-of-range or impossible dates throw std::out_of_range / std::invalid_argument.
class ChineseCalendar {
public:
    explicit ChineseCalendar(std::chrono::local_seconds dateTime);
    ChineseCalendar(int chineseYear, int chineseMonth, int chineseDay, bool leapMonth);

    int ChineseYear() const { return cYear_; }
    int ChineseMonth() const { return cMonth_; }
    int ChineseDay() const { return cDay_; }
    bool IsChineseLeapMonth() const { return cIsLeapMonth_; }
    bool IsChineseLeapYear() const { return cIsLeapYear_; }
    std::string ChineseYearString() const;
    std::string ChineseMonthString() const;
    std::string ChineseDayString() const;
    std::string ChineseDateString() const;
    std::string ChineseHour() const;

    std::string GanZhiYearString() const;
    std::string GanZhiMonthString() const;
    std::string GanZhiDayString() const;
    std::string GanZhiDateString() const;

    int Animal() const;
    std::string AnimalString() const;
    std::string Constellation() const;
    std::string ChineseConstellation() const;
    std::string ChineseTwentyFourDay() const;
    std::string ChineseTwentyFourNextDay() const;
    std::string ChineseTwentyFourPrevDay() const;
    std::string DateHoliday() const;
    std::string newCalendarHoliday() const;
    std::string WeekDayHoliday() const;
    std::chrono::weekday WeekDay() const;
    std::string WeekDayStr() const;
    bool IsLeapYear() const;
    std::string DateString() const;

    std::chrono::year_month_day Date() const { return date_; }
    // Replaces the stored Gregorian day only; the lunar fields keep their values.
    void SetDate(std::chrono::year_month_day date) { date_ = date; }

    // Lengths from the lunar year table (years 1900-2050).
    static int GetChineseYearDays(int year);
    static int GetChineseMonthDays(int year, int month);
    static int GetChineseLeapMonth(int year);
    static int GetChineseLeapMonthDays(int year);

private:
    std::chrono::year_month_day date_;
    std::chrono::local_seconds dateTime_;
    int cYear_ = 0;
    int cMonth_ = 0;
    int cDay_ = 0;
    bool cIsLeapMonth_ = false;
    bool cIsLeapYear_ = false;
};

}  // namespace mirel::base
