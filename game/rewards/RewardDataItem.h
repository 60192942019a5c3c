#pragma once
#include "game/data/ThroyRewardType.h"
#include "game/data/TrophyRoad.h"

#include <memory>
#include <string>

namespace mirel {

// One reward screen waiting in GameManager::rewardDataList.
struct RewardDataItem {
    ThroyRewardType rewardDataType = ThroyRewardType::None;
    std::shared_ptr<TrophyRoad> trophyRoad;  // the granted row; none for the rating gift
    std::string rateDressID;                 // rating gift only: dress item ids joined by "#"
    int languageID = 0;                      // text id of the screen's reward title
};

}  // namespace mirel
