#include "game/rewards/RewardItemRegisterData.h"

#include "game/data/PlayerPrefsData.h"

namespace mirel {

RewardItemRegisterData::RewardItemRegisterData(const TrophyRoad& row) {
    if (row.unlockPartType == ThroyRewardType::dressitem)
        for (int id : row.unlockPartSpecific) PlayerPrefsData::SetDressNeedTrophyItemUnLock(id);
    else if (row.unlockPartType == ThroyRewardType::makeitem)
        for (int id : row.unlockPartSpecific) PlayerPrefsData::SetMakeNeddTrophyItemUnLock(id);
}

}  // namespace mirel
