#pragma once
#include "game/framework/SingleTon.h"

namespace mirel {

// Starts the outside services at start-up: the ad adapter, event tracking, app analytics.
class SDKManager : public SingleTon<SDKManager> {
public:
    // The start-up component's isDebug switch: the test ad adapter instead of the mediation SDK.
    bool useTestAds = false;

    // The framework's fourth start-up step.
    void Init();
};

}  // namespace mirel
