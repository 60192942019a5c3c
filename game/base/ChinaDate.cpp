/*
 * Turns a Gregorian date into a lunar date with its year, month, day, solar term and festival
 * texts, and answers two plain calendar questions. getChinaDate checks the range first, because
 * the helpers index the year table without a check. ToLunar then counts days from lunar 1900-01-01
 * through the year and month lengths held in that table. Solar terms are computed from the
 * Gregorian year instead, and festivals are looked up by a month-day key. Nothing is kept between
 * calls.
 */
#include "game/base/ChinaDate.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/base/LunarNames.h"

namespace mirel::base {

namespace {

using namespace std::chrono;

constexpr int kMinYear = 1900;
constexpr local_days kFirstDay = local_days{1900y / 1 / 31};  // lunar 1900-01-01
constexpr local_days kMaxDay = local_days{2049y / 12 / 31};

// Lunar years 1900-2049, laid out as in ChineseCalendar; 1954, 1956 and 1978 carry the values
// of an earlier edition of the table.
constexpr std::array<std::uint32_t, 150> kLunarInfo = {
    0x04bd8, 0x04ae0, 0x0a570, 0x054d5, 0x0d260, 0x0d950, 0x16554, 0x056a0, 0x09ad0, 0x055d2,
    0x04ae0, 0x0a5b6, 0x0a4d0, 0x0d250, 0x1d255, 0x0b540, 0x0d6a0, 0x0ada2, 0x095b0, 0x14977,
    0x04970, 0x0a4b0, 0x0b4b5, 0x06a50, 0x06d40, 0x1ab54, 0x02b60, 0x09570, 0x052f2, 0x04970,
    0x06566, 0x0d4a0, 0x0ea50, 0x06e95, 0x05ad0, 0x02b60, 0x186e3, 0x092e0, 0x1c8d7, 0x0c950,
    0x0d4a0, 0x1d8a6, 0x0b550, 0x056a0, 0x1a5b4, 0x025d0, 0x092d0, 0x0d2b2, 0x0a950, 0x0b557,
    0x06ca0, 0x0b550, 0x15355, 0x04da0, 0x0a5d0, 0x14573, 0x052d0, 0x0a9a8, 0x0e950, 0x06aa0,
    0x0aea6, 0x0ab50, 0x04b60, 0x0aae4, 0x0a570, 0x05260, 0x0f263, 0x0d950, 0x05b57, 0x056a0,
    0x096d0, 0x04dd5, 0x04ad0, 0x0a4d0, 0x0d4d4, 0x0d250, 0x0d558, 0x0b540, 0x0b5a0, 0x195a6,
    0x095b0, 0x049b0, 0x0a974, 0x0a4b0, 0x0b27a, 0x06a50, 0x06d40, 0x0af46, 0x0ab60, 0x09570,
    0x04af5, 0x04970, 0x064b0, 0x074a3, 0x0ea50, 0x06b58, 0x05ac0, 0x0ab60, 0x096d5, 0x092e0,
    0x0c960, 0x0d954, 0x0d4a0, 0x0da50, 0x07552, 0x056a0, 0x0abb7, 0x025d0, 0x092d0, 0x0cab5,
    0x0a950, 0x0b4a0, 0x0baa4, 0x0ad50, 0x055d9, 0x04ba0, 0x0a5b0, 0x15176, 0x052b0, 0x0a930,
    0x07954, 0x06aa0, 0x0ad50, 0x05b52, 0x04b60, 0x0a6e6, 0x0a4e0, 0x0d260, 0x0ea65, 0x0d530,
    0x05aa0, 0x076a3, 0x096d0, 0x04afb, 0x04ad0, 0x0a4d0, 0x1d0b6, 0x0d250, 0x0d520, 0x0dd45,
    0x0b5a0, 0x056d0, 0x055b2, 0x049b0, 0x0a577, 0x0a4b0, 0x0aa50, 0x1b255, 0x06d20, 0x0ada0,
};

// Slot 0 is empty so that the month number is the index. getChinaDate appends 月, so 11 gives 十一月.
constexpr std::array<std::string_view, 13> kMonthTexts = {"",   "正", "二", "三", "四",   "五",  "六",
                                                          "七", "八", "九", "十", "十一", "十二"};

// "MMdd" of the lunar date, then the name. "0100" stands for the last day of the year.
constexpr std::string_view kLunarFestivals[] = {
    "0101农历春节", "0202 龙抬头节", "0115 元宵节", "0505 端午节", "0707 七夕情人节",
    "0815 中秋节",  "0909 重阳节",   "1208 腊八节", "1224 小年",   "0100除夕",
};

// "MMdd" of the Gregorian date, then the name.
constexpr std::string_view kSolarFestivals[] = {
    "0101 新年元旦",
    "0110 中国人民警察节",
    "0202 世界湿地日",
    "0204 世界抗癌日",
    "0210 国际气象节",
    "0214 情人节",
    "0221 国际母语日",
    "0301 国际海豹日",
    "0303 全国爱耳日 世界野生动植物日",
    "0305 中国青年志愿者服务日",
    "0308 国际妇女节",
    "0312 植树节",
    "0314 国际警察日 国际数学日",
    "0315 国际消费者权益日",
    "0317 中国国医节 国际航海日",
    "0321 世界森林日 消除种族歧视国际日 世界儿歌日",
    "0322 世界水日",
    "0323 世界气象日",
    "0324 世界防治结核病日",
    "0401 愚人节",
    "0402 国际儿童图书日 世界提高自闭症意识日",
    "0407 世界卫生日",
    "0415 全民国家安全教育日",
    "0422 世界地球日",
    "0423 世界读书日",
    "0424 中国航天日",
    "0426 世界知识产权日",
    "0501 国际劳动节",
    "0504 中国五四青年节",
    "0505 全国碘缺乏病防治日",
    "0508 世界红十字日",
    "0512 国际护士节 全国防灾减灾日",
    "0515 国际家庭日",
    "0517 世界电信和信息社会日",
    "0518 国际博物馆日",
    "0519 中国旅游日",
    "0520 全国学生营养日",
    "0531 世界无烟日",
    "0601 国际儿童节",
    "0605 世界环境日",
    "0606 全国爱眼日",
    "0608 世界海洋日",
    "0617 世界防治荒漠化和干旱日",
    "0623 国际奥林匹克日",
    "0625 全国土地日",
    "0626 国际禁毒日",
    "0701 建党节 香港回归纪念日 世界建筑日",
    "0707 抗日战争纪念日",
    "0711 世界人口日 中国航海日",
    "0801 八一建军节",
    "0808 中国男子节 父亲节 全民健身日",
    "0812 国际青年日",
    "0815 抗日战争胜利纪念",
    "0819 中国医师节 世界人道主义日",
    "0903 中国人民抗日战争胜利纪念日",
    "0908 国际扫盲日",
    "0909 全国拒绝酒驾日",
    "0910 教师节",
    "0916 国际臭氧层保护日",
    "0918 九·一八事变纪念日",
    "0920 国际爱牙日",
    "0921 国际和平日",
    "0927 世界旅游日",
    "0928 世界狂犬病日",
    "0930 烈士纪念日",
    "1001 国庆节 国际音乐日 国际老年人日",
    "1004 世界动物日",
    "1005 世界教师日",
    "1006 老人节",
    "1009 世界邮政日",
    "1010 世界精神卫生日",
    "1014 世界标准日",
    "1015 国际盲人节",
    "1016 世界粮食日",
    "1017 国际消除贫困日",
    "1024 联合国日",
    "1031 万圣节前夜",
    "1108 中国记者节",
    "1109 全国消防日",
    "1110 世界青年节 世界科学日",
    "1112 世界肺炎日",
    "1114 世界糖尿病日",
    "1117 国际大学生节",
    "1201 世界艾滋病日",
    "1202 全国交通安全日",
    "1203 世界残疾人日",
    "1204 国家宪法日",
    "1209 国际反腐败日",
    "1210 世界人权日",
    "1212 西安事变纪念日",
    "1213 南京大屠杀死难者国家公祭日",
    "1220 澳门回归纪念 国际人类团结日",
    "1224 平安夜",
    "1225 圣诞节",
    "1226 节礼日",
    "1229 国际生物多样性日",
};

// A leap month carries the number of the month it repeats, so only the leap field tells the two
// apart.
struct LunarDay {
    int year;
    int month;
    int day;
    bool leap;
};

// The year must lie in 1900-2049; another year would read outside the table.
std::uint32_t Info(int year) { return kLunarInfo[static_cast<std::size_t>(year - kMinYear)]; }
// The low four bits hold the month that is repeated, 0 for none: 1900 has 0x04bd8, so a leap month
// follows month 8.
int LeapMonth(int year) { return static_cast<int>(Info(year) & 0xF); }
// Bit 0x10000 gives the leap month's length: 1906 has 0x16554, so its leap month 4 has 30 days.
// Without a leap month the result must be 0, because YearDays adds it unconditionally.
int LeapDays(int year) { return LeapMonth(year) == 0 ? 0 : ((Info(year) & 0x10000) ? 30 : 29); }
// Months 1 to 12 use bits 0x8000 down to 0x10, and a set bit means 30 days. In 1900 month 1 finds
// its bit clear and has 29 days, while month 2 finds 0x4000 set and has 30.
int MonthDays(int year, int month) { return (Info(year) & (0x10000u >> month)) ? 30 : 29; }

// Starts from twelve months of 29 days, 348, and adds one for each long month. 1900 has seven long
// months and a leap month of 29 days: 348 + 7 + 29 = 384.
int YearDays(int year) {
    int sum = 348;
    for (std::uint32_t bit = 0x8000; bit > 0x8; bit >>= 1) {
        sum += (Info(year) & bit) ? 1 : 0;
    }
    return sum + LeapDays(year);
}

// The same walk as ChineseCalendar, counting from lunar 1900-01-01. Good to the day after the
// last convertible one, which is still in lunar 2049.
LunarDay ToLunar(local_days date) {
    // The date must not be before kFirstDay: a negative offset would pass both loops and give a
    // day below 1.
    int offset = (date - kFirstDay).count();
    int year = kMinYear;
    // Takes off whole years until the offset falls inside one. 19 February 1901 is 384 days after
    // the start, which leaves offset 0 in 1901, so month 1, day 1.
    for (int length = YearDays(year); offset >= length; length = YearDays(year)) {
        offset -= length;
        ++year;
    }
    const int leap = LeapMonth(year);
    int month = 1;
    bool inLeap = false;
    // Needs no month limit: the offset is already below the year's length, and YearDays adds up
    // the same month lengths that are walked here.
    for (;;) {
        const int length = inLeap ? LeapDays(year) : MonthDays(year, month);
        if (offset < length) {
            break;
        }
        offset -= length;
        // The leap month is walked under the same number before the month advances: 1900 runs 8,
        // leap 8, 9.
        if (!inLeap && month == leap) {
            inLeap = true;
        } else {
            inLeap = false;
            ++month;
        }
    }
    return {year, month, offset + 1, inLeap};
}

// Pads both parts to two digits to match the festival tables: month 1, day 5 gives "0105". Days
// start at 1, so no real date gives "0100".
std::string MonthDayKey(int month, int day) {
    char key[8];
    std::snprintf(key, sizeof key, "%02d%02d", month, day);
    return key;
}

// The first entry with the key wins, and no match gives an empty string. The name may follow the
// key directly or after spaces; an entry with several names comes back whole.
std::string Festival(std::string_view key, const auto& festivals) {
    for (std::string_view entry : festivals) {
        if (entry.substr(0, 4) == key) {
            std::string_view name = entry.substr(4);
            while (!name.empty() && name.front() == ' ') {
                name.remove_prefix(1);
            }
            return std::string(name);
        }
    }
    return "";
}

// Solar term `index` of a Gregorian year, counted in milliseconds from the first term of 1900.
local_days SolarTermDay(int year, int index) {
    constexpr auto kBase = local_days{1900y / 1 / 6} + hours{2} + minutes{5};
    // A term moves on by 31556925974.7 ms a year, about 365.2422 days; its own offset within the
    // year is in minutes, hence the factor 60000.
    const double after = 31556925974.7 * (year - lunar::kSolarTermBaseYear) +
                         lunar::kSolarTermMinutes[static_cast<std::size_t>(index)] * 60000.0;
    // floor is needed before 1970, where the count is negative and a truncating cast would land on
    // the next day.
    return floor<days>(kBase + milliseconds{std::llround(after)});
}

int MonthOf(year_month_day date) { return static_cast<int>(static_cast<unsigned>(date.month())); }
int DayOf(year_month_day date) { return static_cast<int>(static_cast<unsigned>(date.day())); }

}  // namespace

CNDate ChinaDate::getChinaDate(year_month_day date) {
    const local_days day{date};
    // The range alone is not enough: 30 February 2023 would convert to 2 March and pass, so ok()
    // is tested too.
    if (!date.ok() || day < kFirstDay || day > kMaxDay) {
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
        throw std::out_of_range(std::string("超出可转换的日期: ") + text);
    }
    const LunarDay lunarDay = ToLunar(day);
    const int year = static_cast<int>(date.year());

    CNDate result;
    result.cnIntYear = lunarDay.year;
    result.cnIntMonth = lunarDay.month;
    result.cnIntDay = lunarDay.day;
    // The range check keeps the year at 1900 or later, so no remainder below is negative. 1900
    // gives cycle 36, stem 6 and branch 0, and animal 1896 % 12 = 0.
    const int cycle = year - 1864;
    result.cnStrYear = std::string(lunar::kHeavenlyStems[static_cast<std::size_t>(cycle % 10)]) +
                       std::string(lunar::kEarthlyBranches[static_cast<std::size_t>(cycle % 12)]);
    result.cnAnm = std::string(lunar::kAnimals[static_cast<std::size_t>((year - 4) % 12)]);
    result.cnStrMonth = std::string(kMonthTexts[static_cast<std::size_t>(lunarDay.month)]) + "月";
    result.cnStrDay = lunar::DayText(lunarDay.day);

    // Tries the 24 terms of the Gregorian year; if none falls on this day, the text stays empty.
    for (int i = 0; i < 24; ++i) {
        if (SolarTermDay(year, i) == day) {
            result.cnSolarTerm = std::string(lunar::kSolarTerms[static_cast<std::size_t>(i)]);
            break;
        }
    }
    result.cnFtvs = Festival(MonthDayKey(MonthOf(date), DayOf(date)), kSolarFestivals);
    // Festivals fall in the ordinary month, never in the leap month that repeats it.
    if (!lunarDay.leap) {
        result.cnFtvl = Festival(MonthDayKey(lunarDay.month, lunarDay.day), kLunarFestivals);
    }
    // The last lunar month can have 29 or 30 days, so the year's last day is found by looking one
    // day ahead. For 18 February 1901 tomorrow is lunar 1901-01-01, so the "0100" entry applies.
    // The leap test keeps out the start of a leap month 1.
    const LunarDay tomorrow = ToLunar(day + days{1});
    if (tomorrow.month == 1 && tomorrow.day == 1 && !tomorrow.leap) {
        result.cnFtvl = Festival("0100", kLunarFestivals);
    }
    return result;
}

int ChinaDate::GetDaysByMonth(int year, int month) {
    // Checked here because chrono leaves the last day of an invalid month unspecified.
    if (month < 1 || month > 12) {
        throw std::invalid_argument("month must be 1-12, got " + std::to_string(month));
    }
    // Leap years are taken into account: 2024 and 2 give 29.
    const year_month_day_last last{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} / std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

year_month_day ChinaDate::GetMondayDateByDate(year_month_day date) {
    const local_days day{date};
    // Sunday counts as the end of the week and goes back six days: 3 March 2024 gives 26 February.
    // Subtracting from a day count carries the step over month and year ends.
    const unsigned fromMonday = weekday{day}.iso_encoding() - 1;  // Monday 0 … Sunday 6
    return year_month_day{day - days{fromMonday}};
}

}  // namespace mirel::base
