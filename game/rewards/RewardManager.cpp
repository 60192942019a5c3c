/*
 * Moves the player along the trophy road and queues what was earned. JudgeReward walks the rows
 * from the stored position, AddRewardItem stores item unlocks and appends a screen entry to
 * GameManager's list, and OnShowRewardPanelLoop takes one entry per call from the front. Granting
 * and showing are separate: the unlocks are stored whether or not the screens are ever seen.
 */
#include "game/rewards/RewardManager.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/data/GameConst.h"
#include "game/data/GameManager.h"
#include "game/rewards/RewardDataItem.h"
#include "game/rewards/RewardItemRegisterData.h"
#include "game/rewards/RewardPanel.h"
#include "game/data/CommonData.h"
#include "game/data/PlayerPrefsData.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/framework/PanelController.h"
#include "game/rewards/RewardCityPanel.h"

#include <vector>

namespace mirel {

// Compares enum values as a range, so it depends on the order of ThroyRewardType: a kind added
// between dressitem and gameModel counts as a reward at once.
bool RewardManager::IsRewardType(const TrophyRoad& row) {
    const int kind = static_cast<int>(row.unlockPartType);
    return kind >= static_cast<int>(ThroyRewardType::dressitem) && kind <= static_cast<int>(ThroyRewardType::gameModel);
}

void RewardManager::JudgeReward() {
    std::vector<std::shared_ptr<TrophyRoad>> rows;
    for (const auto& [id, row] : CommonData::Instance()->dic_TrophyRoad) rows.push_back(row);
    // The unlocks and the new RewardID are one commit: a crash leaves the rows granted or not,
    // never granted and still due.
    PlayerPrefs::Batch grant;
    // A position in rows, not a row's ID, so inserting or removing earlier rows in the table
    // shifts what a stored value means.
    int i = PlayerPrefsData::GetRewardID();
    const int trophies = PlayerPrefsData::TrophyCount();
    // Stops at the first row out of reach, which relies on points that rise along the road. From
    // position 4 with 250 trophies and rows at 200, 240 and 300 points, rows 4 and 5 are granted
    // and 6 is stored. The bound leaves out the last row.
    while (i < static_cast<int>(rows.size()) - 1) {
        const auto& row = rows[static_cast<size_t>(i)];
        if (trophies < row->trophyRoadPoint) break;
        if (IsRewardType(*row)) AddRewardItem(row);
        ++i;
    }
    PlayerPrefsData::SetRewardID(i);
    grant.Commit();
}

void RewardManager::AddRewardItem(const std::shared_ptr<TrophyRoad>& row) {
    if (!row) return;
    int languageID = 0;
    switch (row->unlockPartType) {
        case ThroyRewardType::dressitem:
        case ThroyRewardType::makeitem:
            // The temporary's constructor stores the unlocks; the object itself is not needed.
            // This comes before the queue is touched, so the items are kept even without a
            // GameManager.
            RewardItemRegisterData{*row};
            languageID = 10021;
            break;
        case ThroyRewardType::bigtype: languageID = kNewCategoryTextId; break;
        case ThroyRewardType::headitem: languageID = kNewAvatarTextId; break;
        // languageID stays 0 for a city, because RewardCityPanel builds its title from
        // kNewCityTextId.
        case ThroyRewardType::city:
            if (row->ChengJiuTu == GameConst::ComingSoonCity) return;  // not open yet: no screen
            break;
        case ThroyRewardType::gameModel: languageID = 10131; break;
        default: return;
    }
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    auto entry = std::make_shared<RewardDataItem>();
    entry->rewardDataType = row->unlockPartType;
    entry->trophyRoad = row;
    entry->languageID = languageID;
    gm->rewardDataList.push_back(std::move(entry));
}

void RewardManager::OnShowRewardPanelLoop() {
    GameManager* gm = GameManager::Instance();
    if (gm && !gm->rewardDataList.empty()) {
        std::shared_ptr<RewardDataItem> next = gm->rewardDataList.front();
        // Taken off the list before the panel opens, so another call gets the following entry and
        // not this one again. The parameters carry the entry on to the panel.
        gm->rewardDataList.erase(gm->rewardDataList.begin());
        const char* panel = next->rewardDataType == ThroyRewardType::city ? RewardCityPanel::kPanelName : RewardPanel::kPanelName;
        PanelController::Instance()->Open(panel, {next});
        return;
    }
    EventCenter::Broadcast(GameEventType::Rate);
}

// A screen already opened has left the queue, hence the look at both panels after the list.
bool RewardManager::IsShowingRewards() const {
    GameManager* gm = GameManager::Instance();
    if (gm && !gm->rewardDataList.empty()) return true;
    PanelController* pc = PanelController::Instance();
    return pc->Get(RewardPanel::kPanelName) || pc->Get(RewardCityPanel::kPanelName);
}

}  // namespace mirel
