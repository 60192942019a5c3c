#pragma once
#include "engine/core/Component.h"

namespace mirel {

// A developer button of the GM panel: asks the ad adapter for a rewarded video, so the whole
// path (tip, overlay, reward, close) can be watched.
class GMRewardVideoButton : public Component {
public:
    int rewardsGranted = 0;
    const char* TypeName() const override { return "GMRewardVideoButton"; }

protected:
    void Start() override;
};

}  // namespace mirel
