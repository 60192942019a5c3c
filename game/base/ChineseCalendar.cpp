#include "game/base/ChineseCalendar.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "game/base/LunarNames.h"

namespace mirel::base {

namespace {

using namespace std::chrono;

constexpr int kMinYear = 1900;
constexpr int kMaxYear = 2050;
// Day 0 of the lunar walk: lunar 1900-01-01 is the day after it.
constexpr local_days kMinDay = local_days{1900y / 1 / 30};
constexpr local_days kFirstDay = kMinDay + days{1};
constexpr local_days kMaxDay = local_days{2049y / 12 / 31};
constexpr local_days kGanZhiStartDay = local_days{1899y / 12 / 22};  // a 甲子 day
constexpr local_days kChineseConstellationReferDay = local_days{2007y / 9 / 13};  // the first mansion
constexpr int kGanZhiStartYear = 1864;  // a 甲子 year
constexpr int kAnimalStartYear = 1900;  // a year of the rat

// One value per lunar year 1900-2050: bits 0-3 the leap month (0 for none), bits 15 down to 4
// the months 1 to 12 (set: 30 days, clear: 29), bit 16 the leap month's length.
constexpr std::array<std::uint32_t, 151> kLunarDateArray = {
    0x04bd8, 0x04ae0, 0x0a570, 0x054d5, 0x0d260, 0x0d950, 0x16554, 0x056a0, 0x09ad0, 0x055d2,
    0x04ae0, 0x0a5b6, 0x0a4d0, 0x0d250, 0x1d255, 0x0b540, 0x0d6a0, 0x0ada2, 0x095b0, 0x14977,
    0x04970, 0x0a4b0, 0x0b4b5, 0x06a50, 0x06d40, 0x1ab54, 0x02b60, 0x09570, 0x052f2, 0x04970,
    0x06566, 0x0d4a0, 0x0ea50, 0x06e95, 0x05ad0, 0x02b60, 0x186e3, 0x092e0, 0x1c8d7, 0x0c950,
    0x0d4a0, 0x1d8a6, 0x0b550, 0x056a0, 0x1a5b4, 0x025d0, 0x092d0, 0x0d2b2, 0x0a950, 0x0b557,
    0x06ca0, 0x0b550, 0x15355, 0x04da0, 0x0a5b0, 0x14573, 0x052b0, 0x0a9a8, 0x0e950, 0x06aa0,
    0x0aea6, 0x0ab50, 0x04b60, 0x0aae4, 0x0a570, 0x05260, 0x0f263, 0x0d950, 0x05b57, 0x056a0,
    0x096d0, 0x04dd5, 0x04ad0, 0x0a4d0, 0x0d4d4, 0x0d250, 0x0d558, 0x0b540, 0x0b6a0, 0x195a6,
    0x095b0, 0x049b0, 0x0a974, 0x0a4b0, 0x0b27a, 0x06a50, 0x06d40, 0x0af46, 0x0ab60, 0x09570,
    0x04af5, 0x04970, 0x064b0, 0x074a3, 0x0ea50, 0x06b58, 0x05ac0, 0x0ab60, 0x096d5, 0x092e0,
    0x0c960, 0x0d954, 0x0d4a0, 0x0da50, 0x07552, 0x056a0, 0x0abb7, 0x025d0, 0x092d0, 0x0cab5,
    0x0a950, 0x0b4a0, 0x0baa4, 0x0ad50, 0x055d9, 0x04ba0, 0x0a5b0, 0x15176, 0x052b0, 0x0a930,
    0x07954, 0x06aa0, 0x0ad50, 0x05b52, 0x04b60, 0x0a6e6, 0x0a4e0, 0x0d260, 0x0ea65, 0x0d530,
    0x05aa0, 0x076a3, 0x096d0, 0x04afb, 0x04ad0, 0x0a4d0, 0x1d0b6, 0x0d250, 0x0d520, 0x0dd45,
    0x0b5a0, 0x056d0, 0x055b2, 0x049b0, 0x0a577, 0x0a4b0, 0x0aa50, 0x1b255, 0x06d20, 0x0ada0,
    0x14b63
};

constexpr std::array<std::string_view, 13> kMonthNames = {"出错", "正月", "二月", "三月", "四月", "五月", "六月",
                                                          "七月", "八月", "九月", "十月", "十一月", "腊月"};
constexpr std::array<std::string_view, 10> kDigits = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::array<std::string_view, 12> kConstellationNames = {
    "白羊座", "金牛座", "双子座", "巨蟹座", "狮子座", "处女座", "天秤座", "天蝎座", "射手座", "摩羯座", "水瓶座", "双鱼座"};
// The 28 lunar mansions in their traditional order, 角 to 轸.
constexpr std::array<std::string_view, 28> kChineseConstellationNames = {
    "角木蛟", "亢金龙", "氐土貉", "房日兔", "心月狐", "尾火虎", "箕水豹", "斗木獬", "牛金牛", "女土蝠",
    "虚日鼠", "危月燕", "室火猪", "壁水獝", "奎木狼", "娄金狗", "胃土彘", "昴日鸡", "毕月乌", "觜火猴",
    "参水猿", "井木犴", "鬼金羊", "柳土獐", "星日马", "张月鹿", "翼火蛇", "轸水蚓"};
constexpr std::array<std::string_view, 7> kWeekDayNames = {"星期日", "星期一", "星期二", "星期三",
                                                           "星期四", "星期五", "星期六"};

struct DateHolidayInfo {
    int month;
    int day;
    std::string_view name;
};

struct WeekHolidayInfo {
    int month;
    int weekAtMonth;
    int weekDay;  // 1 = Sunday … 7 = Saturday
    std::string_view name;
};

constexpr DateHolidayInfo kLunarHolidays[] = {
    {1, 1, "春节"},    {1, 15, "元宵节"},           {5, 5, "端午节"},   {7, 7, "七夕情人节"},
    {7, 15, "中元节 盂兰盆节"}, {8, 15, "中秋节"}, {9, 9, "重阳节"},   {12, 8, "腊八节"},
    {12, 23, "北方小年(扫房)"}, {12, 24, "南方小年(掸尘)"},
};

constexpr WeekHolidayInfo kWeekHolidays[] = {
    {5, 2, 1, "母亲节"},   {5, 3, 1, "全国助残日"},     {6, 3, 1, "父亲节"},
    {9, 3, 3, "国际和平日"}, {9, 4, 1, "国际聋人节"},    {10, 1, 2, "国际住房日"},
    {10, 1, 4, "国际减轻自然灾害日"}, {11, 4, 5, "感恩节"},
};

constexpr DateHolidayInfo kSolarHolidays[] = {
    {1, 1, "元旦"},
    {2, 2, "世界湿地日"},
    {2, 10, "国际气象节"},
    {2, 14, "情人节"},
    {3, 1, "国际海豹日"},
    {3, 5, "中国青年志愿者服务日"},
    {3, 8, "妇女节"},
    {3, 12, "植树节"},
    {3, 14, "国际警察日"},
    {3, 15, "消费者权益日"},
    {3, 17, "中国国医节 国际航海日"},
    {3, 21, "世界森林日 消除种族歧视国际日 世界儿歌日"},
    {3, 22, "世界水日"},
    {3, 24, "世界防治结核病日"},
    {4, 1, "愚人节"},
    {4, 7, "世界卫生日"},
    {4, 22, "世界地球日"},
    {5, 1, "劳动节"},
    {5, 2, "劳动节假日"},
    {5, 3, "劳动节假日"},
    {5, 4, "青年节"},
    {5, 8, "世界红十字日"},
    {5, 12, "国际护士节"},
    {5, 31, "世界无烟日"},
    {6, 1, "国际儿童节"},
    {6, 5, "世界环境保护日"},
    {6, 26, "国际禁毒日"},
    {7, 1, "建党节 香港回归纪念 世界建筑日"},
    {7, 11, "世界人口日"},
    {8, 1, "建军节"},
    {8, 8, "中国男子节 父亲节"},
    {8, 15, "抗日战争胜利纪念"},
    {9, 9, "全国拒绝酒驾日"},
    {9, 10, "教师节"},
    {9, 18, "九·一八事变纪念日"},
    {9, 20, "国际爱牙日"},
    {9, 27, "世界旅游日"},
    {9, 28, "世界狂犬病日"},
    {10, 1, "国庆节 国际音乐日"},
    {10, 2, "国庆节假日"},
    {10, 3, "国庆节假日"},
    {10, 6, "老人节"},
    {10, 24, "联合国日"},
    {11, 10, "世界青年节"},
    {11, 12, "世界肺炎日"},
    {12, 1, "世界艾滋病日"},
    {12, 3, "世界残疾人日"},
    {12, 20, "澳门回归纪念"},
    {12, 24, "平安夜"},
    {12, 25, "圣诞节"},
    {12, 26, "节礼日"},
};

int Mod(long long value, int divisor) {
    const long long r = value % divisor;
    return static_cast<int>(r < 0 ? r + divisor : r);
}

std::string IsoDate(local_days day) {
    const year_month_day ymd{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return text;
}

std::uint32_t YearInfo(int year) {
    if (year < kMinYear || year > kMaxYear) {
        throw std::out_of_range("超出可转换的日期: 农历" + std::to_string(year) + "年");
    }
    return kLunarDateArray[static_cast<std::size_t>(year - kMinYear)];
}

int BitTest32(std::uint32_t num, int bitPosition) {
    if (bitPosition > 31 || bitPosition < 0) {
        throw std::out_of_range("Error Param: bitpostion[0-31]:" + std::to_string(bitPosition));
    }
    return (num >> bitPosition) & 1u;
}

// Solar term `index` of a Gregorian year: the first term of 1900 plus whole tropical years.
local_days SolarTermDay(int year, int index) {
    constexpr auto kBase = local_days{1900y / 1 / 6} + hours{2} + minutes{5};
    const double minutesAfter = 525948.76 * (year - lunar::kSolarTermBaseYear) +
                                lunar::kSolarTermMinutes[static_cast<std::size_t>(index)];
    const auto at = kBase + milliseconds{std::llround(minutesAfter * 60000.0)};
    return floor<days>(at);
}

std::string Stem(int index) { return std::string(lunar::kHeavenlyStems[static_cast<std::size_t>(Mod(index, 10))]); }
std::string Branch(int index) { return std::string(lunar::kEarthlyBranches[static_cast<std::size_t>(Mod(index, 12))]); }

}  // namespace

int ChineseCalendar::GetChineseLeapMonth(int year) { return static_cast<int>(YearInfo(year) & 0xF); }

int ChineseCalendar::GetChineseLeapMonthDays(int year) {
    if (GetChineseLeapMonth(year) == 0) {
        return 0;
    }
    return BitTest32(YearInfo(year), 16) ? 30 : 29;
}

int ChineseCalendar::GetChineseMonthDays(int year, int month) {
    if (month < 1 || month > 12) {
        throw std::invalid_argument("非法农历日期: " + std::to_string(month) + "月");
    }
    return BitTest32(YearInfo(year) & 0xFFFF, 16 - month) ? 30 : 29;
}

int ChineseCalendar::GetChineseYearDays(int year) {
    int sum = 348;
    for (int month = 1; month <= 12; ++month) {
        sum += GetChineseMonthDays(year, month) - 29;
    }
    return sum + GetChineseLeapMonthDays(year);
}

ChineseCalendar::ChineseCalendar(local_seconds dateTime) {
    const local_days day = floor<days>(dateTime);
    // 1900-01-30 would come out as day 0 of the first lunar month: the table has nothing before.
    if (day < kFirstDay || day > kMaxDay) {
        throw std::out_of_range("超出可转换的日期: " + IsoDate(day));
    }
    date_ = year_month_day{day};
    dateTime_ = dateTime;

    int offset = (day - kMinDay).count();
    int year = kMinYear;
    for (int length = GetChineseYearDays(year); offset > length; length = GetChineseYearDays(year)) {
        offset -= length;
        ++year;
    }
    cYear_ = year;
    const int leap = GetChineseLeapMonth(year);
    cIsLeapYear_ = leap > 0;

    // The leap month comes directly after the month whose number it repeats.
    int month = 1;
    bool inLeap = false;
    for (;;) {
        const int length = inLeap ? GetChineseLeapMonthDays(year) : GetChineseMonthDays(year, month);
        if (offset <= length) {
            break;
        }
        offset -= length;
        if (!inLeap && month == leap) {
            inLeap = true;
        } else {
            inLeap = false;
            ++month;
        }
    }
    cMonth_ = month;
    cIsLeapMonth_ = inLeap;
    cDay_ = offset;
}

ChineseCalendar::ChineseCalendar(int chineseYear, int chineseMonth, int chineseDay, bool leapMonth) {
    const std::string asText = "非法农历日期: " + std::to_string(chineseYear) + "-" + (leapMonth ? "闰" : "") +
                               std::to_string(chineseMonth) + "-" + std::to_string(chineseDay);
    if (chineseYear < kMinYear || chineseYear > kMaxYear || chineseMonth < 1 || chineseMonth > 12 ||
        chineseDay < 1 || chineseDay > 30) {
        throw std::invalid_argument(asText);
    }
    const int leap = GetChineseLeapMonth(chineseYear);
    if (leapMonth && chineseMonth != leap) {
        throw std::invalid_argument(asText);
    }
    const int monthLength =
        leapMonth ? GetChineseLeapMonthDays(chineseYear) : GetChineseMonthDays(chineseYear, chineseMonth);
    if (chineseDay > monthLength) {
        throw std::invalid_argument(asText);
    }

    int offset = 0;
    for (int year = kMinYear; year < chineseYear; ++year) {
        offset += GetChineseYearDays(year);
    }
    for (int month = 1; month < chineseMonth; ++month) {
        offset += GetChineseMonthDays(chineseYear, month);
    }
    if (leap > 0 && leap < chineseMonth) {
        offset += GetChineseLeapMonthDays(chineseYear);
    }
    if (leapMonth) {
        offset += GetChineseMonthDays(chineseYear, chineseMonth);
    }
    offset += chineseDay;

    const local_days day = kMinDay + days{offset};
    date_ = year_month_day{day};
    dateTime_ = day;
    cYear_ = chineseYear;
    cMonth_ = chineseMonth;
    cDay_ = chineseDay;
    cIsLeapMonth_ = leapMonth;
    cIsLeapYear_ = leap > 0;
}

std::string ChineseCalendar::ChineseYearString() const {
    std::string text;
    for (char digit : std::to_string(cYear_)) {
        text += kDigits[static_cast<std::size_t>(digit - '0')];
    }
    return text + "年";
}

std::string ChineseCalendar::ChineseMonthString() const {
    return std::string(kMonthNames[static_cast<std::size_t>(cMonth_)]);
}

std::string ChineseCalendar::ChineseDayString() const { return lunar::DayText(cDay_); }

std::string ChineseCalendar::ChineseDateString() const {
    return "农历" + ChineseYearString() + (cIsLeapMonth_ ? "闰" : "") + ChineseMonthString() + ChineseDayString();
}

std::string ChineseCalendar::ChineseHour() const {
    const local_days day = floor<days>(dateTime_);
    const hh_mm_ss<seconds> time{dateTime_ - day};
    int hour = static_cast<int>(time.hours().count());
    if (time.minutes().count() != 0) {
        ++hour;
    }
    const int branch = hour < 24 ? hour / 2 : 0;
    // The first hour's stem follows the day's stem: 甲 and 己 days start at 甲, 乙 and 庚 at 丙 …
    const int dayStem = Mod((local_days{date_} - kGanZhiStartDay).count(), 60) % 10;
    return Stem(2 * dayStem + branch) + Branch(branch);
}

std::string ChineseCalendar::GanZhiYearString() const {
    const int n = Mod(cYear_ - kGanZhiStartYear, 60);
    return Stem(n) + Branch(n) + "年";
}

std::string ChineseCalendar::GanZhiMonthString() const {
    // The first month is always a 寅 month; its stem follows the year's stem.
    static constexpr std::array<int, 10> kFirstStemOffset = {1, 3, 5, 7, -1, 1, 3, 5, 7, -1};
    const int yearStem = Mod(cYear_ - kGanZhiStartYear, 60) % 10;
    return Stem(kFirstStemOffset[static_cast<std::size_t>(yearStem)] + cMonth_) + Branch(cMonth_ + 1) + "月";
}

std::string ChineseCalendar::GanZhiDayString() const {
    const int n = Mod((local_days{date_} - kGanZhiStartDay).count(), 60);
    return Stem(n) + Branch(n) + "日";
}

std::string ChineseCalendar::GanZhiDateString() const {
    return GanZhiYearString() + GanZhiMonthString() + GanZhiDayString();
}

int ChineseCalendar::Animal() const { return Mod(static_cast<int>(date_.year()) - kAnimalStartYear, 12) + 1; }

std::string ChineseCalendar::AnimalString() const {
    return std::string(lunar::kAnimals[static_cast<std::size_t>(Animal() - 1)]);
}

std::string ChineseCalendar::Constellation() const {
    const int n = static_cast<int>(static_cast<unsigned>(date_.month()) * 100 + static_cast<unsigned>(date_.day()));
    int index = 0;
    if (n >= 321 && n <= 419) {
        index = 0;
    } else if (n >= 420 && n <= 520) {
        index = 1;
    } else if (n >= 521 && n <= 620) {
        index = 2;
    } else if (n >= 621 && n <= 722) {
        index = 3;
    } else if (n >= 723 && n <= 822) {
        index = 4;
    } else if (n >= 823 && n <= 922) {
        index = 5;
    } else if (n >= 923 && n <= 1022) {
        index = 6;
    } else if (n >= 1023 && n <= 1121) {
        index = 7;
    } else if (n >= 1122 && n <= 1221) {
        index = 8;
    } else if (n >= 1222 || n <= 119) {
        index = 9;
    } else if (n >= 120 && n <= 218) {
        index = 10;
    } else {
        index = 11;
    }
    return std::string(kConstellationNames[static_cast<std::size_t>(index)]);
}

std::string ChineseCalendar::ChineseConstellation() const {
    const int n = Mod((local_days{date_} - kChineseConstellationReferDay).count(), 28);
    return std::string(kChineseConstellationNames[static_cast<std::size_t>(n)]);
}

std::string ChineseCalendar::ChineseTwentyFourDay() const {
    const int year = static_cast<int>(date_.year());
    for (int i = 0; i < 24; ++i) {
        if (SolarTermDay(year, i) == local_days{date_}) {
            return std::string(lunar::kSolarTerms[static_cast<std::size_t>(i)]);
        }
    }
    return "";
}

std::string ChineseCalendar::ChineseTwentyFourNextDay() const {
    const int year = static_cast<int>(date_.year());
    for (int i = 0; i < 24; ++i) {
        const local_days term = SolarTermDay(year, i);
        if (term > local_days{date_}) {
            return std::string(lunar::kSolarTerms[static_cast<std::size_t>(i)]) + "[" + IsoDate(term) + "]";
        }
    }
    return "";
}

std::string ChineseCalendar::ChineseTwentyFourPrevDay() const {
    const int year = static_cast<int>(date_.year());
    for (int i = 23; i >= 0; --i) {
        const local_days term = SolarTermDay(year, i);
        if (term < local_days{date_}) {
            return std::string(lunar::kSolarTerms[static_cast<std::size_t>(i)]) + "[" + IsoDate(term) + "]";
        }
    }
    return "";
}

std::string ChineseCalendar::DateHoliday() const {
    const auto month = static_cast<int>(static_cast<unsigned>(date_.month()));
    const auto day = static_cast<int>(static_cast<unsigned>(date_.day()));
    for (const auto& holiday : kSolarHolidays) {
        if (holiday.month == month && holiday.day == day) {
            return std::string(holiday.name);
        }
    }
    return "";
}

std::string ChineseCalendar::newCalendarHoliday() const {
    // Festivals fall in the ordinary month, never in the leap month that repeats it.
    if (cIsLeapMonth_) {
        return "";
    }
    std::string name;
    for (const auto& holiday : kLunarHolidays) {
        if (holiday.month == cMonth_ && holiday.day == cDay_) {
            name = holiday.name;
            break;
        }
    }
    if (cMonth_ == 12 && cDay_ == GetChineseMonthDays(cYear_, 12)) {
        name = "除夕";
    }
    return name;
}

std::string ChineseCalendar::WeekDayHoliday() const {
    const auto month = static_cast<int>(static_cast<unsigned>(date_.month()));
    const auto day = static_cast<int>(static_cast<unsigned>(date_.day()));
    const int weekDay = static_cast<int>(WeekDay().c_encoding()) + 1;
    const int firstWeekDay = static_cast<int>(weekday{local_days{date_.year() / date_.month() / 1}}.c_encoding()) + 1;
    for (const auto& holiday : kWeekHolidays) {
        if (holiday.month != month || holiday.weekDay != weekDay) {
            continue;
        }
        int expected = weekDay + (8 - firstWeekDay) + 7 * (holiday.weekAtMonth - 1);
        if (weekDay >= firstWeekDay) {
            expected -= 7;
        }
        if (expected == day) {
            return std::string(holiday.name);
        }
    }
    return "";
}

weekday ChineseCalendar::WeekDay() const { return weekday{local_days{date_}}; }

std::string ChineseCalendar::WeekDayStr() const {
    return std::string(kWeekDayNames[WeekDay().c_encoding()]);
}

bool ChineseCalendar::IsLeapYear() const { return date_.year().is_leap(); }

std::string ChineseCalendar::DateString() const {
    return "公元" + std::to_string(static_cast<int>(date_.year())) + "年" +
           std::to_string(static_cast<unsigned>(date_.month())) + "月" +
           std::to_string(static_cast<unsigned>(date_.day())) + "日";
}

}  // namespace mirel::base
