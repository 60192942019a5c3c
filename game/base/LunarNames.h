#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Names and constants shared by the two lunar converters.
namespace mirel::base::lunar {

inline constexpr std::array<std::string_view, 10> kHeavenlyStems = {"甲", "乙", "丙", "丁", "戊",
                                                                    "己", "庚", "辛", "壬", "癸"};
inline constexpr std::array<std::string_view, 12> kEarthlyBranches = {"子", "丑", "寅", "卯", "辰", "巳",
                                                                      "午", "未", "申", "酉", "戌", "亥"};
inline constexpr std::array<std::string_view, 12> kAnimals = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                              "马", "羊", "猴", "鸡", "狗", "猪"};
inline constexpr std::array<std::string_view, 10> kDayUnits = {"日", "一", "二", "三", "四",
                                                               "五", "六", "七", "八", "九"};
inline constexpr std::array<std::string_view, 4> kDayTens = {"初", "十", "廿", "卅"};

inline constexpr std::array<std::string_view, 24> kSolarTerms = {
    "小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至",
    "小暑", "大暑", "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};
// Minutes from the year's first term (小寒) to each term.
inline constexpr std::array<int, 24> kSolarTermMinutes = {
    0,      21208,  42467,  63836,  85337,  107014, 128867, 150921, 173149, 195551, 218072, 240693,
    263343, 285989, 308563, 331033, 353350, 375494, 397447, 419210, 440795, 462224, 483532, 504758};

// 小寒 of 1900 fell on 1900-01-06 02:05; the terms of later years follow by the tropical year.
inline constexpr int kSolarTermBaseYear = 1900;

// Day text of a lunar day 1-30: 初一 … 初十, 十一 … 二十, 廿一 … 三十.
inline std::string DayText(int day) {
    switch (day) {
        case 10: return "初十";
        case 20: return "二十";
        case 30: return "三十";
        default: return std::string(kDayTens[static_cast<std::size_t>(day / 10)]) +
                        std::string(kDayUnits[static_cast<std::size_t>(day % 10)]);
    }
}

}  // namespace mirel::base::lunar
