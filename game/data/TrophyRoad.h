#pragma once
#include "game/data/JsonBase.h"
#include "game/data/ThroyRewardType.h"

#include <string>
#include <vector>

namespace mirel {

// A point of the trophy road.
struct TrophyRoad : JsonBase {
    int trophyRoadPoint = 0;  // trophies needed to reach it
    ThroyRewardType unlockPartType = ThroyRewardType::None;
    std::string ChengJiuTu;         // picture on the trophy-road panel (for a city, the city picture)
    std::string ZhuXianTu;          // picture on the home road and in the result tip
    std::string ZhuXianLunZhuanTu;  // picture in the home panel's next-reward badge
    std::vector<int> unlockPartSpecific;  // item IDs, a category, an avatar or a model, by kind
    int betweenPoint = 0;         // extra spacing before the point on the home road
    bool towarUpOrNot = false;    // label above (true) or below the dot
    int ChengJiuDYY = 0;          // text ID of the trophy-road title
    int ZhuXianDYY = 0;           // text ID of the home-road title

    void Read(JsonRow& row) {
        JsonBase::Read(row);
        row.Read("trophyRoadPoint", trophyRoadPoint);
        row.Read("unlockPartType", unlockPartType);
        row.Read("ChengJiuTu", ChengJiuTu);
        row.Read("ZhuXianTu", ZhuXianTu);
        row.Read("ZhuXianLunZhuanTu", ZhuXianLunZhuanTu);
        row.Read("unlockPartSpecific", unlockPartSpecific);
        row.Read("betweenPoint", betweenPoint);
        row.Read("towarUpOrNot", towarUpOrNot);
        row.Read("ChengJiuDYY", ChengJiuDYY);
        row.Read("ZhuXianDYY", ZhuXianDYY);
    }
};

}  // namespace mirel
