#pragma once
#include "game/data/GlobalJsonObject.h"
#include "game/data/OrderedMap.h"
#include "game/data/ThemeData.h"
#include "game/data/TrophyRoad.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mirel {

// What one contest does to the trophy count, as the result panel shows it: the goal of the bar,
// the count before and after, where the bar's fill starts and ends, and the reward reached.
struct TrophySettlement {
    int goal = 0;
    int before = 0;  // trophies before this contest
    int added = 0;   // trophies this contest added, after the clamp
    int after = 0;   // the new, stored count
    bool rewardReached = false;
    std::shared_ptr<TrophyRoad> tipRow;  // last reward row reached; else the road's first row
    float fromFraction = 0;  // the fill before the contest (full at the top of the road)
    float toFraction = 0;    // the fill after, within 0..1
    bool showTip = false;    // a reached reward other than a city, below the top of the road

    std::string ProgressText(int count) const { return ProgressText(count, goal); }
    // "{count}/{goal}" with the count capped at the goal.
    static std::string ProgressText(int count, int goal);
};

// The result panel's trophy arithmetic, free of the panel so the rules can be checked alone.
class TrophyResult {
public:
    using Countries = OrderedMap<int, std::vector<std::shared_ptr<ThemeData>>>;
    using Road = IntTable<TrophyRoad>;

    // The trophies that open the next country, or the top of the road in the last country.
    static int Goal(int countryID, const Countries& countries);
    // Adds a win's or a loss's trophies; the count stays within 0 and the top of the road.
    static TrophySettlement Settle(int before, int trophies, int countryID, const Countries& countries,
                                   const Road& road, int rewardID);
    // A whole-number Global setting; a missing or malformed one is logged with its key and gives
    // the fallback.
    static int GlobalInt(const StringTable<GlobalJsonObject>& global, std::string_view key, int fallback);
};

}  // namespace mirel
