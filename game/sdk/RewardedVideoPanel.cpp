/*
 * Plays the part of the video itself: a countdown panel that reports each stage to
 * MediationClient. OnShow stores the parameters, and OpenAnimation then reports the video as shown
 * and starts the countdown coroutine. The end of that coroutine reports completion, and closing
 * reports the close.
 */
#include "game/sdk/RewardedVideoPanel.h"

#include "engine/core/FindComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/sdk/MediationClient.h"
#include "game/framework/PanelController.h"

#include <fmt/format.h>

#include <any>
#include <cmath>

namespace mirel {

MIREL_REGISTER_PANEL(RewardedVideoPanel);

void RewardedVideoPanel::OnInit() {
    resourcePath = kTemplate;
    panelOrder = PanelOrder::CanvasTips;
    cacheType = CacheType::RealTime;
}

void RewardedVideoPanel::Inited() {
    countdown_ = FindComponent<Text>(panelTransform, "Countdown");
    title_ = FindComponent<Text>(panelTransform, "Video/Title");
    if (auto* b = FindComponent<Button>(panelTransform, "Video"))
        b->onClick().AddListener([this] { MediationClient::Instance()->VideoClicked(unitId_); });
    if (auto* b = FindComponent<Button>(panelTransform, "CloseButton")) b->onClick().AddListener([this] { Close(); });
}

void RewardedVideoPanel::OnShow(const PanelPara& para) {
    // With fewer than three parameters the previous values stay. A parameter of another type makes
    // any_cast throw.
    if (para.size() >= 3) {
        unitId_ = std::any_cast<std::string>(para[0]);
        placement_ = std::any_cast<std::string>(para[1]);
        seconds_ = std::any_cast<float>(para[2]);
    }
    // Rounds up to whole seconds: 5.0 gives 5 and 4.2 also gives 5. Zero skips the countdown loop,
    // so completion is reported without a wait.
    remaining_ = static_cast<int>(std::ceil(seconds_));
    if (title_) title_->setText(fmt::format("Rewarded video · {}", placement_));
}

void RewardedVideoPanel::OpenAnimation() {
    PanelBase::OpenAnimation();
    ShowRemaining();
    // Reported before the coroutine starts, so the shown event always precedes completion, even
    // for a zero-length video.
    MediationClient::Instance()->VideoShown(unitId_);
    StartCoroutine(Countdown());
}

// Stopping the countdown first is what forfeits the reward on an early close, since completion is
// reported only at its end. The unit id is copied because the base call may end the panel's life,
// and no member is read after it.
void RewardedVideoPanel::CloseAnimation() {
    StopAllCoroutines();
    const std::string unit = unitId_;
    PanelBase::CloseAnimation();
    MediationClient::Instance()->VideoClosed(unit);
}

Routine RewardedVideoPanel::Countdown() {
    // A video plays in real time, whatever the game's time scale.
    while (remaining_ > 0) {
        co_await WaitRealtime(1.0f);
        --remaining_;
        ShowRemaining();
    }
    MediationClient::Instance()->VideoCompleted(unitId_);
}

void RewardedVideoPanel::ShowRemaining() {
    if (!countdown_) return;
    // The last step of the countdown lands here with 0 and switches the label to the reward text
    // just before completion is reported.
    countdown_->setText(remaining_ > 0 ? fmt::format("Reward in {} s", remaining_) : "Reward granted");
}

}  // namespace mirel
