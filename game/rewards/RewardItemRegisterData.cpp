#include "game/rewards/RewardItemRegisterData.h"

#include "game/data/PlayerPrefsData.h"

#include <algorithm>

namespace mirel {

namespace {

// Adds the ids the list does not hold yet: an item is unlocked once, however often it is granted.
void AddMissing(const std::vector<int>& ids, std::vector<int> held, void (*add)(int)) {
    for (int id : ids) {
        if (std::find(held.begin(), held.end(), id) != held.end()) continue;
        add(id);
        held.push_back(id);
    }
}

}  // namespace

RewardItemRegisterData::RewardItemRegisterData(const TrophyRoad& row) {
    if (row.unlockPartType == ThroyRewardType::dressitem)
        AddMissing(row.unlockPartSpecific, PlayerPrefsData::GetDressNeedTrophyItemUnLock(),
                   &PlayerPrefsData::SetDressNeedTrophyItemUnLock);
    else if (row.unlockPartType == ThroyRewardType::makeitem)
        AddMissing(row.unlockPartSpecific, PlayerPrefsData::GetMakeNeddTrophyItemUnLock(),
                   &PlayerPrefsData::SetMakeNeddTrophyItemUnLock);
}

}  // namespace mirel
