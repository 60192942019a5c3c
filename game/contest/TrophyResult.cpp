/*
 * Works out how a contest changes the trophy count and what the result panel shows for it. Settle
 * takes the bar's goal from Goal, clamps the new count, derives the fill from both and walks the
 * trophy road for a reward; GlobalInt reads whole-number settings.
 */
#include "game/contest/TrophyResult.h"

#include "engine/core/Log.h"
#include "game/data/GameConst.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace mirel {

std::string TrophySettlement::ProgressText(int count, int goal) {
    return fmt::format("{0}/{1}", std::min(count, goal), goal);
}

int TrophyResult::Goal(int countryID, const Countries& countries) {
    const int next = countryID + 1;
    // The last country, or a next one without a usable first theme, falls through to the end of
    // the road.
    if (countryID < static_cast<int>(countries.size()) - 1)
        if (const auto* themes = countries.Find(next); themes && !themes->empty() && themes->front())
            return themes->front()->unlock;
    return GameConst::TrophyCountEnd;
}

TrophySettlement TrophyResult::Settle(int before, int trophies, int countryID, const Countries& countries,
                                      const Road& road, int rewardID) {
    TrophySettlement s;
    s.goal = Goal(countryID, countries);
    s.before = before;
    s.after = std::clamp(before + trophies, 0, GameConst::TrophyCountEnd);
    // Taken after the clamp: 3 trophies and a loss of 5 give after 0 and added -3.
    s.added = s.after - before;
    // Keeps the divisions below from dividing by zero.
    const float goal = static_cast<float>(s.goal > 0 ? s.goal : 1);
    s.fromFraction = s.after == GameConst::TrophyCountEnd ? 1.0f : static_cast<float>(s.before) / goal;
    s.toFraction = std::clamp(static_cast<float>(s.after) / goal, 0.0f, 1.0f);

    int index = 0;
    for (const auto& [id, row] : road) {
        if (!s.tipRow) s.tipRow = row;  // shown when no reward was reached
        // rewardID is the number of leading rows to pass over: with 2, the search starts at the
        // third.
        if (index++ < rewardID || !row) continue;
        // Stopping here relies on the road being sorted by rising points.
        if (row->trophyRoadPoint > s.after) break;
        const int kind = static_cast<int>(row->unlockPartType);
        if (kind >= 1 && kind <= 6) {
            s.rewardReached = true;
            s.tipRow = row;
        }
    }
    s.showTip = s.rewardReached && s.tipRow && s.tipRow->unlockPartType != ThroyRewardType::city &&
                s.after != GameConst::TrophyCountEnd;
    return s;
}

int TrophyResult::GlobalInt(const StringTable<GlobalJsonObject>& global, std::string_view key, int fallback) {
    const auto* entry = global.Find(std::string(key));
    if (!entry || !*entry) {
        Log::Error(fmt::format("Table/Global: no setting \"{}\"; using {}", key, fallback));
        return fallback;
    }
    const std::string& text = (*entry)->paraml;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12a" and an empty text both give the fallback.
    if (ec != std::errc{} || end != text.data() + text.size()) {
        Log::Error(fmt::format("Table/Global: setting \"{}\" is \"{}\", not a whole number; using {}", key, text,
                               fallback));
        return fallback;
    }
    return value;
}

}  // namespace mirel
