#pragma once
#include "game/framework/SingleTon.h"
#include "game/data/TrophyRoad.h"

#include <memory>

namespace mirel {

// Grants the trophy-road rows the trophy count has reached since the last grant and shows
// their reward screens one after another. The index of the first row not yet granted is stored
// ("RewardID"); the queue of screens lives in GameManager and is never saved.
class RewardManager : public SingleTon<RewardManager> {
public:
    // Reward titles: "New category: {0}" (the category's name), "New avatar!", "New city: {0}".
    static constexpr int kNewCategoryTextId = 10063, kNewAvatarTextId = 10064, kNewCityTextId = 10065;

    static bool IsRewardType(const TrophyRoad& row);
    // Grants every reached row from "RewardID" on; the first and the last row of the road are
    // never granted.
    void JudgeReward();
    void AddRewardItem(const std::shared_ptr<TrophyRoad>& row);
    // Opens the next queued reward screen, or raises GameEventType::Rate when none is left.
    void OnShowRewardPanelLoop();
    // A reward screen is open or waits in the queue. A closing screen raises Rate after the
    // queue has already opened the next one, so the queue alone does not tell.
    bool IsShowingRewards() const;
};

}  // namespace mirel
