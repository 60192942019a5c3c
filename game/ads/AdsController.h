#pragma once
#include "game/ads/IAds.h"
#include "game/framework/SingleTon.h"

#include <memory>
#include <string>

namespace mirel {

// Holds the one ad adapter of the run, counts rewards and tells the native layer when a
// full-screen video is up.
class AdsController : public SingleTon<AdsController> {
public:
    static constexpr const char* kBridgeClassSuffix = ".AdsBridge";

    std::shared_ptr<IAds> AdsInstance;

    // Only the first call counts: installs the adapter and starts it.
    void Init(std::shared_ptr<IAds> adapter);
    // Tells the native side ("PlayintAds") whether a full-screen video is on screen.
    void PlayingAds(bool playing);
    // A reward was granted: StimulateAdsNum + 1.
    void PlaySucceed(const std::string& scene);
    void OnCloseRewardVideo();
    // The "no video is ready" tip.
    void ShowLoading(const std::string& scene);

private:
    std::string bridgeClass_;
};

}  // namespace mirel
