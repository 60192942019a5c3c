// lunar_dump FROM TO: one JSON object a line for every Gregorian day from FROM to TO
// (YYYY-MM-DD, both included), with the lunar date and every text the calendar gives for it.

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "game/base/ChinaDate.h"
#include "game/base/ChineseCalendar.h"

namespace {

using namespace std::chrono;
using mirel::base::ChinaDate;
using mirel::base::ChineseCalendar;
using mirel::base::CNDate;

// The %c catches leftovers: "2024-1-005" has ten characters but gives four conversions. The length
// and dash checks stop short forms that sscanf would take, such as "2024-1-05". A well-formed day
// that does not exist, such as 2023-02-29, fails at ok().
bool ParseDate(std::string_view text, year_month_day& date) {
    int y = 0;
    unsigned m = 0, d = 0;
    char tail = 0;
    if (text.size() != 10 || std::sscanf(std::string(text).c_str(), "%4d-%2u-%2u%c", &y, &m, &d, &tail) != 3 ||
        text[4] != '-' || text[7] != '-') {
        return false;
    }
    date = year{y} / month{m} / day{d};
    return date.ok();
}

std::string IsoDate(year_month_day date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// Builds one JSON object piece by piece. The body is kept without its braces, which Text adds, so
// a finished object can be nested in another.
class JsonLine {
public:
    void Add(std::string_view key, const std::string& value) { Key(key) += Quoted(value); }
    void Add(std::string_view key, int value) { Key(key) += std::to_string(value); }
    // A string literal passed as the value would land here, because pointer to bool beats the
    // conversion to std::string; pass a std::string for text.
    void Add(std::string_view key, bool value) { Key(key) += value ? "true" : "false"; }
    void AddObject(std::string_view key, const JsonLine& object) { Key(key) += object.Text(); }
    std::string Text() const { return "{" + body_ + "}"; }

private:
    // Leaves the body ending in a colon, so each caller must append exactly one value. The comma
    // goes before every key but the first.
    std::string& Key(std::string_view key) {
        if (!body_.empty()) {
            body_ += ',';
        }
        body_ += Quoted(std::string(key)) + ':';
        return body_;
    }

    static std::string Quoted(const std::string& value) {
        std::string out = "\"";
        // The bytes must be unsigned: as negative chars, those from 0x80 up would pass the test
        // for control characters and UTF-8 text would be broken. As it is, they are copied
        // unchanged.
        for (unsigned char c : value) {
            if (c == '"' || c == '\\') {
                out += '\\';
                out += static_cast<char>(c);
            } else if (c < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += static_cast<char>(c);
            }
        }
        return out + "\"";
    }

    std::string body_;
};

// Puts the results of two calendar classes for one day side by side: ChineseCalendar's at the top
// level, ChinaDate's nested under "CNDate".
std::string DumpDay(year_month_day date) {
    const ChineseCalendar calendar{local_days{date}};
    const CNDate cn = ChinaDate::getChinaDate(date);

    JsonLine line;
    line.Add("date", IsoDate(date));
    line.Add("lunarYear", calendar.ChineseYear());
    line.Add("lunarMonth", calendar.ChineseMonth());
    line.Add("lunarDay", calendar.ChineseDay());
    line.Add("leap", calendar.IsChineseLeapMonth());
    line.Add("ChineseDateString", calendar.ChineseDateString());
    line.Add("GanZhiYearString", calendar.GanZhiYearString());
    line.Add("GanZhiMonthString", calendar.GanZhiMonthString());
    line.Add("GanZhiDayString", calendar.GanZhiDayString());
    line.Add("AnimalString", calendar.AnimalString());
    line.Add("ChineseTwentyFourDay", calendar.ChineseTwentyFourDay());
    line.Add("newCalendarHoliday", calendar.newCalendarHoliday());
    line.Add("DateHoliday", calendar.DateHoliday());
    line.Add("WeekDayHoliday", calendar.WeekDayHoliday());
    line.Add("ChineseConstellation", calendar.ChineseConstellation());
    line.Add("Constellation", calendar.Constellation());

    JsonLine record;
    record.Add("cnIntYear", cn.cnIntYear);
    record.Add("cnIntMonth", cn.cnIntMonth);
    record.Add("cnIntDay", cn.cnIntDay);
    record.Add("cnStrYear", cn.cnStrYear);
    record.Add("cnStrMonth", cn.cnStrMonth);
    record.Add("cnStrDay", cn.cnStrDay);
    record.Add("cnAnm", cn.cnAnm);
    record.Add("cnSolarTerm", cn.cnSolarTerm);
    record.Add("cnFtvl", cn.cnFtvl);
    record.Add("cnFtvs", cn.cnFtvs);
    line.AddObject("CNDate", record);
    return line.Text();
}

}  // namespace

// Exits with 2 for bad arguments, 1 when the dump or the final flush fails, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: lunar_dump FROM TO   (dates as YYYY-MM-DD)\n");
        return 2;
    }
    year_month_day from{}, to{};
    for (int i = 1; i <= 2; ++i) {
        if (!ParseDate(argv[i], i == 1 ? from : to)) {
            std::fprintf(stderr, "lunar_dump: %s \"%s\" is not a date YYYY-MM-DD\n", i == 1 ? "FROM" : "TO", argv[i]);
            return 2;
        }
    }
    // Equal dates pass and give a single line.
    if (local_days{from} > local_days{to}) {
        std::fprintf(stderr, "lunar_dump: FROM %s is after TO %s\n", argv[1], argv[2]);
        return 2;
    }
    try {
        std::string out;
        // Counting in days rather than in date fields takes care of month ends and leap years:
        // 2024-02-28 is followed by 02-29 and then 03-01.
        for (local_days day{from}; day <= local_days{to}; day += days{1}) {
            out += DumpDay(year_month_day{day});
            out += '\n';
            // Writing out past 64 KiB keeps memory flat however long the range is.
            if (out.size() > (1u << 16)) {
                std::fwrite(out.data(), 1, out.size(), stdout);
                out.clear();
            }
        }
        std::fwrite(out.data(), 1, out.size(), stdout);
    } catch (const std::exception& e) {
        // Flushed first so that the days already written come out ahead of the message.
        std::fflush(stdout);
        std::fprintf(stderr, "lunar_dump: %s\n", e.what());
        return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
