/*
 * Connects the Button on the same object to the ad adapter and counts the rewards that come back.
 */
#include "game/ads/GMRewardVideoButton.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Selectable.h"
#include "game/ads/AdsController.h"
#include "game/analytics/RewardScene.h"

namespace mirel {

MIREL_COMPONENT(GMRewardVideoButton);

void GMRewardVideoButton::Start() {
    auto* button = gameObject()->GetComponent<Button>();
    if (!button) {
        Log::Errorf("GMRewardVideoButton: {} has no Button", gameObject()->Path());
        return;
    }
    button->onClick().AddListener([self = Ref<GMRewardVideoButton>(this)] {
        // Looked up at each click rather than in Start, so the button also works when the adapter
        // is installed later.
        IAds* ads = AdsController::Instance()->AdsInstance.get();
        if (!ads || !self) return;
        ads->PlayStimulateAds(
            [self] {
                // The panel may be gone by the time the reward arrives, so the reference is tested
                // again here.
                if (!self) return;
                ++self->rewardsGranted;
                Log::Infof("GM: rewarded video granted ({} so far)", self->rewardsGranted);
            },
            EnumMemberName(RewardScene::dresspanelreward));
    });
}

}  // namespace mirel
