/*
 * Forwards messages to Log, sparing the templates' header that include.
 */
#include "game/framework/EventCenter.h"

#include "engine/core/Log.h"

namespace mirel {

void EventCenter::LogInfo(const std::string& message) { Log::Info(message); }

}  // namespace mirel
