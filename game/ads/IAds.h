#pragma once
#include <functional>
#include <string>

namespace mirel {

// The seam of an ad adapter: the game only ever asks for rewarded videos.
class IAds {
public:
    virtual ~IAds() = default;
    virtual void InitAds() = 0;
    // True when a video is being shown for the placement `scene`; onRewarded runs once its
    // reward is granted.
    virtual bool PlayStimulateAds(std::function<void()> onRewarded, const std::string& scene) = 0;
};

}  // namespace mirel
