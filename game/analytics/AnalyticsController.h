#pragma once
#include "game/analytics/IAnalytics.h"
#include "game/framework/SingleTon.h"

#include <memory>

namespace mirel {

// Holds the one installed app-analytics adapter.
class AnalyticsController : public SingleTon<AnalyticsController> {
public:
    // Only the first call counts: installs the adapter and initialises it.
    void Init(std::shared_ptr<IAnalytics> adapter);
    IAnalytics* adapter() const { return adapter_.get(); }

private:
    std::shared_ptr<IAnalytics> adapter_;
};

}  // namespace mirel
