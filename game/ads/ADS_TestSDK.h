#pragma once
#include "game/ads/ADS_BaseSDK.h"

#include <functional>

namespace mirel {

// The adapter of debug builds: every request counts as started and shows nothing; no reward is
// ever granted.
class ADS_TestSDK : public ADS_BaseSDK {
public:
    void InitAds() override {}
    bool PlayStimulateAds(std::function<void()> onRewarded, const std::string& scene) override;

private:
    std::function<void(const std::string&)> stimulateHandler_;  // made per request, never raised
};

}  // namespace mirel
