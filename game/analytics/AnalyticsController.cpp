/*
 * Installs and starts the first non-null adapter; a null one leaves the place free for a later
 * call.
 */
#include "game/analytics/AnalyticsController.h"

namespace mirel {

void AnalyticsController::Init(std::shared_ptr<IAnalytics> adapter) {
    if (adapter_ || !adapter) return;
    adapter_ = std::move(adapter);
    adapter_->InitAnalytics();
}

}  // namespace mirel
