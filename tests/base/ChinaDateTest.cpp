/*
 * Checks ChinaDate's conversion from Gregorian dates to lunar dates, festivals and solar terms,
 * along with its month length and Monday helpers. Besides fixed examples, one test walks the whole
 * convertible range and compares each day with ChineseCalendar, so a change to either class can
 * show up here.
 */
#include "game/base/ChinaDate.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "game/base/ChineseCalendar.h"

namespace mirel::base {
namespace {

using namespace std::chrono;

TEST(ChinaDate, FirstConvertibleDay) {
    const CNDate first = ChinaDate::getChinaDate(1900y / 1 / 31);
    EXPECT_EQ(first.cnIntYear, 1900);
    EXPECT_EQ(first.cnIntMonth, 1);
    EXPECT_EQ(first.cnIntDay, 1);
    EXPECT_EQ(first.cnStrYear, "庚子");
    EXPECT_EQ(first.cnAnm, "鼠");
    EXPECT_EQ(first.cnStrMonth, "正月");
    EXPECT_EQ(first.cnStrDay, "初一");
    EXPECT_EQ(first.cnFtvl, "农历春节");
    EXPECT_EQ(first.cnSolarTerm, "");
}

// Walks every convertible day once: the two tables differ in three years only, and the two
// ways of counting the solar terms agree everywhere.
TEST(ChinaDate, AgreesWithChineseCalendarExceptInTheThreeEarlierTableYears) {
    std::set<int> differing;
    int termDays = 0;
    for (local_days day{1900y / 1 / 31}; day <= local_days{2049y / 12 / 31}; day += days{1}) {
        // local_days steps by plain days, and year_month_day turns each step back into a calendar
        // date.
        const year_month_day date{day};
        const CNDate cn = ChinaDate::getChinaDate(date);
        const ChineseCalendar calendar{day};
        if (cn.cnIntYear != calendar.ChineseYear() || cn.cnIntMonth != calendar.ChineseMonth() ||
            cn.cnIntDay != calendar.ChineseDay()) {
            // Mismatches are gathered by Gregorian year instead of failing at once, so the set
            // below can name exactly the years in which the two classes disagree.
            differing.insert(static_cast<int>(date.year()));
        }
        ASSERT_EQ(cn.cnSolarTerm, calendar.ChineseTwentyFourDay()) << static_cast<int>(date.year());
        // Counts the days that carry a term; the bool adds 0 or 1.
        termDays += !cn.cnSolarTerm.empty();
    }
    EXPECT_EQ(differing, (std::set<int>{1954, 1956, 1978}));
    // 1900 to 2049 is 150 years of 24 terms, 3600, less the two missed in January 1900: 3598.
    EXPECT_EQ(termDays, 150 * 24 - 2);  // 1900 starts after its first two terms
    // One of the differing days: here it opens the eighth month, while ChineseCalendar's tests
    // expect day 30 of the seventh.
    const CNDate earlier = ChinaDate::getChinaDate(1978y / 9 / 2);
    EXPECT_EQ(earlier.cnIntMonth, 8);
    EXPECT_EQ(earlier.cnIntDay, 1);
}

TEST(ChinaDate, Festivals) {
    EXPECT_EQ(ChinaDate::getChinaDate(2023y / 9 / 29).cnFtvl, "中秋节");
    EXPECT_EQ(ChinaDate::getChinaDate(2024y / 3 / 11).cnFtvl, "龙抬头节");
    EXPECT_EQ(ChinaDate::getChinaDate(2023y / 3 / 23).cnFtvl, "");  // the repeated second month
    // The eve is the last day of the twelfth month, whichever number that day has: 30 here, 29 in
    // the next line.
    EXPECT_EQ(ChinaDate::getChinaDate(2024y / 2 / 9).cnFtvl, "除夕");
    EXPECT_EQ(ChinaDate::getChinaDate(2022y / 1 / 31).cnFtvl, "除夕");
    EXPECT_EQ(ChinaDate::getChinaDate(2024y / 2 / 10).cnFtvl, "农历春节");
    EXPECT_EQ(ChinaDate::getChinaDate(2024y / 1 / 1).cnFtvs, "新年元旦");
    EXPECT_EQ(ChinaDate::getChinaDate(2024y / 12 / 29).cnFtvs, "国际生物多样性日");
    EXPECT_EQ(ChinaDate::getChinaDate(2024y / 1 / 2).cnFtvs, "");

    const CNDate eve = ChinaDate::getChinaDate(2024y / 2 / 9);
    // The twelfth month is written with its number here, where ChineseCalendar writes 腊月.
    EXPECT_EQ(eve.cnStrMonth, "十二月");
    EXPECT_EQ(eve.cnStrDay, "三十");
    EXPECT_EQ(eve.cnStrYear, "甲辰");  // by the Gregorian year, like the animal
    EXPECT_EQ(eve.cnAnm, "龙");
}

TEST(ChinaDate, DatesOutsideTheTableAreErrors) {
    // The day before the first convertible one, then the day after the last, then a day that no
    // calendar has.
    EXPECT_THROW(ChinaDate::getChinaDate(1900y / 1 / 30), std::out_of_range);
    EXPECT_THROW(ChinaDate::getChinaDate(2050y / 1 / 1), std::out_of_range);
    EXPECT_THROW(ChinaDate::getChinaDate(2021y / 2 / 30), std::out_of_range);
}

TEST(ChinaDate, MonthLengthsAndMondays) {
    EXPECT_EQ(ChinaDate::GetDaysByMonth(2020, 2), 29);
    // A century year is a leap year only if 400 divides it, so 1900 has 28 days in February and
    // 2000 has 29.
    EXPECT_EQ(ChinaDate::GetDaysByMonth(1900, 2), 28);
    EXPECT_EQ(ChinaDate::GetDaysByMonth(2000, 2), 29);
    EXPECT_EQ(ChinaDate::GetDaysByMonth(2021, 4), 30);
    EXPECT_EQ(ChinaDate::GetDaysByMonth(2021, 12), 31);
    EXPECT_THROW(ChinaDate::GetDaysByMonth(2021, 13), std::invalid_argument);

    const std::pair<year_month_day, year_month_day> mondays[] = {
        {2024y / 6 / 2, 2024y / 5 / 27},  // Sunday ends the week
        {2024y / 6 / 3, 2024y / 6 / 3},
        {2024y / 6 / 4, 2024y / 6 / 3},
        {2024y / 6 / 8, 2024y / 6 / 3},
    };
    for (const auto& [date, monday] : mondays) {
        EXPECT_EQ(ChinaDate::GetMondayDateByDate(date), monday) << static_cast<unsigned>(date.day());
    }
}

}  // namespace
}  // namespace mirel::base
