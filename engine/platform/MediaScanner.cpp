/*
 * Joins the paths with commas into one log line and touches no file.
 */
#include "engine/platform/MediaScanner.h"

#include "engine/core/Log.h"

#include <fmt/ranges.h>

namespace mirel {

void MediaScanner::ScanFile(const std::vector<std::string>& paths) {
    Log::Infof("MediaScanner: scan {} (a desktop folder needs no registration)", fmt::join(paths, ", "));
}

}  // namespace mirel
