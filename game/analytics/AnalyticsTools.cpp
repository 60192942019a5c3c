/*
 * Forwards each event to the adapter that AnalyticsController holds at that moment; nothing is
 * queued, so an adapter installed later gets only later events.
 */
#include "game/analytics/AnalyticsTools.h"

#include "game/analytics/AnalyticsController.h"

namespace mirel {

void AnalyticsTools::EventTrack(const std::string& name) {
    if (IAnalytics* a = AnalyticsController::Instance()->adapter()) a->EventTrack(name);
}

void AnalyticsTools::EventTrack(const std::string& name, const std::string& parameter, const std::string& value) {
    if (IAnalytics* a = AnalyticsController::Instance()->adapter()) a->EventTrack(name, parameter, value);
}

}  // namespace mirel
