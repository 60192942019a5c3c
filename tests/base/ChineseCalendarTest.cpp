/*
 * Pins ChineseCalendar's conversions between Gregorian and lunar dates and the texts drawn from
 * them: stems and branches, solar terms, holidays and constellations. Objects are built either
 * from a Gregorian date, mostly through On(), or from a lunar year, month, day and leap flag. Many
 * cases sit on the edge of a rule, where a shift by one day would show. The two constructors
 * report bad dates with different exception types, and both are checked.
 */
#include "game/base/ChineseCalendar.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace mirel::base {
namespace {

using namespace std::chrono;

// Adds the time of day to local midnight; only the double-hour test needs it, so it defaults to
// 0:00.
ChineseCalendar On(year_month_day date, hours h = hours{0}, minutes m = minutes{0}) {
    return ChineseCalendar(local_days{date} + h + m);
}

// One day in both calendars, with the stem and branch of the day. The leap flag belongs to the
// lunar date, because a repeated month has the same number as the one before it.
struct KnownDate {
    year_month_day gregorian;
    int year, month, day;
    bool leap;
    const char* ganZhiDay;
};

// Spring festivals, well-known days and both ends of the range.
const KnownDate kKnownDates[] = {
    {1900y / 1 / 31, 1900, 1, 1, false, "甲辰日"},  {1912y / 2 / 18, 1912, 1, 1, false, "甲子日"},
    {1949y / 10 / 1, 1949, 8, 10, false, "甲子日"}, {1978y / 2 / 7, 1978, 1, 1, false, "庚子日"},
    {1978y / 9 / 2, 1978, 7, 30, false, "丁卯日"},  {2000y / 2 / 5, 2000, 1, 1, false, "癸巳日"},
    {2009y / 6 / 27, 2009, 5, 5, true, "癸卯日"},   {2020y / 5 / 23, 2020, 4, 1, true, "丙寅日"},
    {2023y / 9 / 29, 2023, 8, 15, false, "庚寅日"}, {2024y / 2 / 9, 2023, 12, 30, false, "癸卯日"},
    {2033y / 12 / 22, 2033, 11, 1, true, "丁未日"}, {2049y / 12 / 31, 2049, 12, 7, false, "庚辰日"},
};

TEST(ChineseCalendar, KnownDatesConvertBothWays) {
    for (const KnownDate& known : kKnownDates) {
        // Names the table row in any failure message of this pass through the loop.
        SCOPED_TRACE(std::to_string(known.year) + "-" + std::to_string(known.month) + "-" + std::to_string(known.day));
        const ChineseCalendar fromGregorian = On(known.gregorian);
        EXPECT_EQ(fromGregorian.ChineseYear(), known.year);
        EXPECT_EQ(fromGregorian.ChineseMonth(), known.month);
        EXPECT_EQ(fromGregorian.ChineseDay(), known.day);
        EXPECT_EQ(fromGregorian.IsChineseLeapMonth(), known.leap);
        EXPECT_EQ(fromGregorian.GanZhiDayString(), known.ganZhiDay);

        // The way back must land on the same Gregorian day. Without the flag, 2020-4-1 would mean
        // the ordinary fourth month and not the leap one that begins on 2020-05-23.
        const ChineseCalendar fromLunar(known.year, known.month, known.day, known.leap);
        EXPECT_EQ(fromLunar.Date(), known.gregorian);
        EXPECT_EQ(fromLunar.IsChineseLeapMonth(), known.leap);
    }
}

TEST(ChineseCalendar, FirstConvertibleDayIsTheFirstLunarNewYear) {
    const ChineseCalendar first = On(1900y / 1 / 31);
    EXPECT_EQ(first.ChineseDateString(), "农历一九零零年正月初一");
    EXPECT_EQ(first.GanZhiYearString(), "庚子年");
    EXPECT_EQ(first.GanZhiMonthString(), "戊寅月");
    EXPECT_EQ(first.AnimalString(), "鼠");
    EXPECT_EQ(first.Animal(), 1);
    EXPECT_EQ(first.newCalendarHoliday(), "春节");
    EXPECT_TRUE(first.IsChineseLeapYear());  // 1900 repeats its eighth month
}

// A festival belongs to the ordinary month only: day 5 of the fifth month occurs twice in 2009, on
// 05-28 and on 06-27, and just the first is 端午节.
TEST(ChineseCalendar, LeapMonthDateIsMarkedAndHasNoFestival) {
    const ChineseCalendar leap = On(2009y / 6 / 27);  // the repeated fifth month, day 5
    EXPECT_TRUE(leap.IsChineseLeapMonth());
    EXPECT_EQ(leap.ChineseDateString(), "农历二零零九年闰五月初五");
    EXPECT_EQ(leap.newCalendarHoliday(), "");
    EXPECT_EQ(On(2009y / 5 / 28).newCalendarHoliday(), "端午节");  // the ordinary fifth month
}

TEST(ChineseCalendar, LastDayOfTheTwelfthMonthIsNewYearsEve) {
    EXPECT_EQ(On(2024y / 2 / 9).newCalendarHoliday(), "除夕");   // a 30-day twelfth month
    EXPECT_EQ(On(2022y / 1 / 31).newCalendarHoliday(), "除夕");  // a 29-day one
    // Day 28 of a 29-day month, so one day too early for the eve.
    EXPECT_EQ(On(2022y / 1 / 30).newCalendarHoliday(), "");
    // Day 24 of the twelfth month, as the 29th falls on 01-31.
    EXPECT_EQ(On(2022y / 1 / 26).newCalendarHoliday(), "南方小年(掸尘)");
}

TEST(ChineseCalendar, DayAndYearTexts) {
    const std::pair<int, const char*> days[] = {{1, "初一"},  {10, "初十"}, {11, "十一"}, {15, "十五"},
                                                {20, "二十"}, {21, "廿一"}, {23, "廿三"}, {30, "三十"}};
    for (const auto& [day, text] : days) {
        // The twelfth month of 2023 has 30 days, so every day in the table is valid there.
        EXPECT_EQ(ChineseCalendar(2023, 12, day, false).ChineseDayString(), text) << day;
    }
    EXPECT_EQ(ChineseCalendar(2021, 1, 1, false).ChineseYearString(), "二零二一年");
    EXPECT_EQ(ChineseCalendar(2021, 11, 1, false).ChineseMonthString(), "十一月");
    // The eleventh month is written with its number, but the twelfth has a name of its own.
    EXPECT_EQ(ChineseCalendar(2021, 12, 1, false).ChineseMonthString(), "腊月");
}

TEST(ChineseCalendar, DatesOutsideTheTableAreErrors) {
    for (const year_month_day date : {1900y / 1 / 30, 1899y / 12 / 31, 2050y / 1 / 1}) {
        try {
            On(date);
            ADD_FAILURE() << "no error for " << static_cast<int>(date.year());
        } catch (const std::out_of_range& e) {
            // rfind with position 0 can match only at the start, so this checks that the message
            // begins with the text and leaves the rest of it free.
            EXPECT_EQ(std::string(e.what()).rfind("超出可转换的日期", 0), 0u) << e.what();
        }
    }
    // The lunar side reaches one year further, to the lunar year 2050.
    EXPECT_EQ(ChineseCalendar(2050, 1, 1, false).Date(), 2050y / 1 / 23);
    // A lunar date as the constructor takes it, used for the rejected ones below.
    struct Lunar {
        int year, month, day;
        bool leap;
    };
    // Each row breaks one rule: year below 1900 or above 2050, month outside 1 to 12, day outside
    // the month, or a leap month the year doesn't have. The last two rows show that the limit is
    // the real length of that month, 29 days here, and not a fixed 30.
    const Lunar invalid[] = {
        {1899, 12, 1, false}, {2051, 1, 1, false}, {2020, 0, 1, false}, {2020, 13, 1, false},
        {2020, 1, 0, false},  {2020, 1, 31, false}, {2021, 4, 1, true},  // 2021 repeats no month
        {2020, 5, 1, true},                                              // 2020 repeats the fourth
        {2020, 4, 30, true},                                             // the leap fourth has 29 days
        {2021, 12, 30, false},                                           // so has the twelfth of 2021
    };
    for (const Lunar& l : invalid) {
        try {
            ChineseCalendar(l.year, l.month, l.day, l.leap);
            ADD_FAILURE() << "no error for " << l.year << "-" << l.month << "-" << l.day;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()).rfind("非法农历日期", 0), 0u) << e.what();
        }
    }
}

TEST(ChineseCalendar, StemBranchMonthsFollowTheYearStem) {
    // Two years of each stem pair share their first month: 甲/己 丙寅, 乙/庚 戊寅, 丙/辛 庚寅 …
    EXPECT_EQ(ChineseCalendar(1984, 1, 1, false).GanZhiMonthString(), "丙寅月");  // 甲子
    // Five years after 1984, with the same first month: twelve months move the ten stems on by two
    // a year, so five years bring them round.
    EXPECT_EQ(ChineseCalendar(1989, 1, 1, false).GanZhiMonthString(), "丙寅月");  // 己巳
    EXPECT_EQ(ChineseCalendar(2020, 1, 1, false).GanZhiMonthString(), "戊寅月");  // 庚子
    EXPECT_EQ(ChineseCalendar(2021, 1, 1, false).GanZhiMonthString(), "庚寅月");  // 辛丑
    EXPECT_EQ(ChineseCalendar(2022, 1, 1, false).GanZhiMonthString(), "壬寅月");  // 壬寅
    EXPECT_EQ(ChineseCalendar(2023, 1, 1, false).GanZhiMonthString(), "甲寅月");  // 癸卯
    // Ten months after 甲寅 the stem is back at 甲, while the branch has moved ten places from 寅 to
    // 子.
    EXPECT_EQ(ChineseCalendar(2023, 11, 1, false).GanZhiMonthString(), "甲子月");
    EXPECT_EQ(ChineseCalendar(2023, 12, 1, false).GanZhiMonthString(), "乙丑月");
    // A 己 year opens with 丙寅, and seven months on, the eighth month is 癸酉.
    EXPECT_EQ(On(1949y / 10 / 1).GanZhiDateString(), "己丑年癸酉月甲子日");
}

TEST(ChineseCalendar, HoursFollowTheDayStem) {
    const year_month_day jiaZiDay = 1949y / 10 / 1;
    EXPECT_EQ(On(jiaZiDay, hours{0}).ChineseHour(), "甲子");
    // 1:00 sharp still counts to the first double hour; by 1:30 the second has begun.
    EXPECT_EQ(On(jiaZiDay, hours{1}).ChineseHour(), "甲子");
    EXPECT_EQ(On(jiaZiDay, hours{1}, minutes{30}).ChineseHour(), "乙丑");
    // Six double hours after 甲子, so the stem moves from 甲 to 庚 and the branch from 子 to 午.
    EXPECT_EQ(On(jiaZiDay, hours{13}).ChineseHour(), "庚午");
    // The last half hour before midnight returns to branch 子 but keeps this day's stem. The next
    // day's 子 hour, below, is 丙子, since twelve double hours move the stems on by two.
    EXPECT_EQ(On(jiaZiDay, hours{23}, minutes{30}).ChineseHour(), "甲子");
    EXPECT_EQ(On(1949y / 10 / 2, hours{0}).ChineseHour(), "丙子");  // an 乙 day
}

TEST(ChineseCalendar, SolarTerms) {
    EXPECT_EQ(On(2020y / 2 / 4).ChineseTwentyFourDay(), "立春");
    EXPECT_EQ(On(2008y / 4 / 4).ChineseTwentyFourDay(), "清明");
    EXPECT_EQ(On(2021y / 12 / 21).ChineseTwentyFourDay(), "冬至");
    // The text is empty on a day that isn't itself a term, even right after one.
    EXPECT_EQ(On(2020y / 2 / 5).ChineseTwentyFourDay(), "");

    const ChineseCalendar springBegins = On(2020y / 2 / 4);
    EXPECT_EQ(springBegins.ChineseTwentyFourNextDay(), "雨水[2020-02-19]");
    EXPECT_EQ(springBegins.ChineseTwentyFourPrevDay(), "大寒[2020-01-20]");
    // Neighbouring terms are looked for within the same Gregorian year, so January 1 has none
    // before it and, below, December 31 has none after it.
    EXPECT_EQ(On(2020y / 1 / 1).ChineseTwentyFourPrevDay(), "");
    EXPECT_EQ(On(2020y / 1 / 1).ChineseTwentyFourNextDay(), "小寒[2020-01-06]");
    EXPECT_EQ(On(2021y / 12 / 31).ChineseTwentyFourNextDay(), "");
}

TEST(ChineseCalendar, HolidaysByDateAndByWeek) {
    // Two holidays on one date are joined with a space.
    EXPECT_EQ(On(2021y / 10 / 1).DateHoliday(), "国庆节 国际音乐日");
    EXPECT_EQ(On(2021y / 3 / 12).DateHoliday(), "植树节");
    EXPECT_EQ(On(2021y / 3 / 13).DateHoliday(), "");
    // So its Sundays are the 2nd, 9th and 16th; the second is Mother's Day, and the first has no
    // holiday.
    EXPECT_EQ(On(2021y / 5 / 9).WeekDayHoliday(), "母亲节");     // May 2021 starts on a Saturday
    EXPECT_EQ(On(2021y / 5 / 16).WeekDayHoliday(), "全国助残日");
    EXPECT_EQ(On(2021y / 5 / 2).WeekDayHoliday(), "");
    // Here the second Sunday is the 8th, because the 1st already counts as one.
    EXPECT_EQ(On(2022y / 5 / 8).WeekDayHoliday(), "母亲节");     // May 2022 starts on a Sunday
    // The fourth Thursday of a month that starts on a Monday; the 18th is only the third.
    EXPECT_EQ(On(2021y / 11 / 25).WeekDayHoliday(), "感恩节");
    EXPECT_EQ(On(2021y / 11 / 18).WeekDayHoliday(), "");
}

TEST(ChineseCalendar, Constellations) {
    // The last day of one sign and the first of the next, in pairs. 摩羯座 runs across the year's
    // end, from 12-22 to 01-19.
    const std::pair<year_month_day, const char*> western[] = {
        {2021y / 3 / 20, "双鱼座"}, {2021y / 3 / 21, "白羊座"}, {2021y / 4 / 19, "白羊座"}, {2021y / 4 / 20, "金牛座"},
        {2021y / 12 / 21, "射手座"}, {2021y / 12 / 22, "摩羯座"}, {2021y / 1 / 19, "摩羯座"}, {2021y / 1 / 20, "水瓶座"},
        {2021y / 2 / 18, "水瓶座"}, {2021y / 2 / 19, "双鱼座"}};
    for (const auto& [date, name] : western) {
        EXPECT_EQ(On(date).Constellation(), name) << static_cast<unsigned>(date.month()) << "-"
                                                  << static_cast<unsigned>(date.day());
    }
    EXPECT_EQ(On(2007y / 9 / 13).ChineseConstellation(), "角木蛟");
    EXPECT_EQ(On(2007y / 9 / 15).ChineseConstellation(), "氐土貉");
    EXPECT_EQ(On(2007y / 9 / 12).ChineseConstellation(), "轸水蚓");  // the cycle runs on backwards
    // 28 days after 2007-09-13, so the cycle of 28 is back at its first name.
    EXPECT_EQ(On(2007y / 10 / 11).ChineseConstellation(), "角木蛟");
}

TEST(ChineseCalendar, GregorianSide) {
    const ChineseCalendar day = On(2024y / 2 / 9);
    EXPECT_EQ(day.WeekDay(), Friday);
    EXPECT_EQ(day.WeekDayStr(), "星期五");
    EXPECT_EQ(day.DateString(), "公元2024年2月9日");
    EXPECT_TRUE(day.IsLeapYear());
    // 1900 is divisible by 100 but not by 400.
    EXPECT_FALSE(On(1900y / 3 / 1).IsLeapYear());
    // The animal follows the Gregorian year, so before the lunar new year it runs ahead.
    EXPECT_EQ(day.AnimalString(), "龙");
    // The stem and branch of the year follow the lunar year, which is still 2023 on this day.
    EXPECT_EQ(day.GanZhiYearString(), "癸卯年");

    ChineseCalendar moved = On(2024y / 2 / 9);
    moved.SetDate(2024y / 2 / 10);
    EXPECT_EQ(moved.Date(), 2024y / 2 / 10);
    // SetDate changes what Date() returns, while the lunar day stays at the 30 of 2024-02-09.
    EXPECT_EQ(moved.ChineseDay(), 30);
}

}  // namespace
}  // namespace mirel::base
