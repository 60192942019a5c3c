#pragma once
#include "game/app/SingleTon.h"

namespace mirel {

// Starts the outside services at start-up: the ad adapter, event tracking, app analytics.
class SDKManager : public SingleTon<SDKManager> {
public:
    // The framework's fourth start-up step.
    void Init();
};

}  // namespace mirel
