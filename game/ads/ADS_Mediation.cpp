/*
 * Turns a request for a rewarded video into a call to the mediation client and routes the reward
 * and close events back to the stored request. A request is refused during the retry pause, shown
 * when a video is ready, or starts the pause when none is. RetryTick, a routine on the host
 * component, ends that pause. InitAds needs the adapter to be owned by a shared_ptr already,
 * because the callbacks and the tick reach it through weak_from_this.
 */
#include "game/ads/ADS_Mediation.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "game/ads/AdsController.h"
#include "game/sdk/IDManager.h"
#include "game/sdk/MediationClient.h"
#include "game/analytics/AnalyticsMgr.h"
#include "game/data/GameData.h"
#include "game/framework/Tools.h"

namespace mirel {

namespace {

Routine RetryTick(std::weak_ptr<ADS_Mediation> adapter) {
    for (;;) {
        co_await Wait(ADS_Mediation::tickWait);
        auto self = adapter.lock();
        if (!self) co_return;
        if (self->retryReady) continue;
        // The tick runs freely, so the pause depends on where a failure falls: with ticks at 11
        // and 12 seconds, a failure at 10.3 raises the count to 1, then 2, and ends at 12, after
        // 1.7 seconds.
        if (++self->retryTicks > 1) {
            self->retryTicks = 0;
            self->retryReady = true;
        }
    }
}

}  // namespace

ADS_Mediation::ADS_Mediation(Component* routineHost) : host_(routineHost) {
    if (IDConfig* ids = IDManager::Instance()->IDList()) {
        appKey = ids->adKeyID;
        InstanceID = ids->rewardAdID;
    }
}

void ADS_Mediation::InitAds() {
    MediationClient* client = MediationClient::Instance();
    client->LoadRewardedVideoPlugins(InstanceID);
    const std::string unit = InstanceID;
    Tools::Instance()->RepeatInterval(1, kFirstRequestDelay,
                                      [unit] { MediationClient::Instance()->RequestRewardedVideo(unit, true); }, {});
    std::weak_ptr<ADS_Mediation> self = weak_from_this();
    client->onRewardedVideoShown.Add([](const std::string&) {});
    client->onRewardedVideoClicked.Add([](const std::string&) {});
    client->onRewardedVideoClosed.Add([self](const std::string& unitId) {
        if (auto s = self.lock()) s->onVideoClose(unitId);
    });
    StartTick();
}

void ADS_Mediation::StartTick() {
    if (Component* host = host_.get()) host->StartCoroutine(RetryTick(weak_from_this()));
    else Log::Error("ADS_Mediation: no start-up component to run the retry tick on");
}

void ADS_Mediation::KeepTicking(Component* routineHost) {
    // A live host still runs its tick; a second one would count twice as fast and shorten the
    // pause.
    if (host_ || !routineHost) return;
    host_ = routineHost;
    StartTick();
}

bool ADS_Mediation::PlayStimulateAds(std::function<void()> onRewarded, const std::string& scene) {
    ADS_BaseSDK::PlayStimulateAds(std::move(onRewarded), scene);
    MediationClient* client = MediationClient::Instance();
    AdsController* ads = AdsController::Instance();
    // The handler of the previous request goes first, or one reward would reach OnReward twice.
    if (tempStimulateAction) {
        client->RemoveRewardedHandler(tempStimulateAction);
        tempStimulateAction = 0;
    }
    // Requests during the pause end here, without asking the client and without an impression
    // event.
    if (!retryReady) {
        ads->ShowLoading(scene);
        return false;
    }
    bool shown = false;
    if (client->HasRewardedVideo(InstanceID)) {
        std::weak_ptr<ADS_Mediation> self = weak_from_this();
        GameData* data = GameData::Instance();
        data->SetStimulateAdsNum(data->StimulateAdsNum() + 1);
        ads->PlayingAds(true);
        // Registered before the video is shown, so a reward raised during the show call is not
        // missed.
        tempStimulateAction = client->AddRewardedHandler([self](const std::string& unitId) {
            if (auto s = self.lock()) s->OnReward(unitId);
        });
        client->ShowRewardedVideo(InstanceID, scene);
        shown = true;
    } else {
        retryReady = false;
        ads->ShowLoading(scene);
    }
    AnalyticsMgr::Instance()->Rwdimp(shown ? 1 : 0, "home");
    return shown;
}

void ADS_Mediation::OnReward(const std::string&) {
    AdsController::Instance()->PlaySucceed(rewardScene);
    if (rewardCallback) {
        // Runs a copy, because the action may request another video, which replaces rewardCallback
        // while it is still executing.
        auto callback = rewardCallback;
        callback();
    }
}

}  // namespace mirel
