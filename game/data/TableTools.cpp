/*
 * Logs a failed row lookup; the message names the row type, not the key.
 */
#include "game/data/TableTools.h"

#include "engine/core/Log.h"

namespace mirel {

void TableTools::LogMissing(const std::string& typeName) { Log::Error("Did not find the value of key is " + typeName); }

}  // namespace mirel
