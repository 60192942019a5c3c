/*
 * Passes a content failure to the frame loop as an exit request.
 */
#include "engine/assets/BrokenContent.h"

#include "engine/app/FrameLoop.h"

namespace mirel {

void BrokenContent::Stop(const std::string& reason) { FrameLoop::RequestExit(kExitCode, "broken content: " + reason); }

}  // namespace mirel
