#pragma once
#include "game/framework/SingleTon.h"

#include <memory>
#include <vector>

namespace mirel {

class DotItem;
struct TrophyRoad;

// The dots of the winding trophy-road map, in the order they were made, and the look of a dot
// for its row's reward kind and the trophy count.
class DotItemManager : public SingleTon<DotItemManager> {
public:
    std::vector<DotItem*> allDotItem;

    // Appends the dot and fills it for the row.
    void SetData(DotItem* dot, const std::shared_ptr<TrophyRoad>& row);

private:
    static void ShowRewardDot(DotItem& dot, const TrophyRoad& row, bool reached);
    static void ShowCityDot(DotItem& dot, const TrophyRoad& row, bool reached);
};

}  // namespace mirel
