#pragma once

namespace mirel {
class FrameLoop;
}

namespace mirel::bench {

// One headless 1080×1920 frame loop for the whole program, opened on first use; a machine
// without a headless renderer ends the program with the reason.
FrameLoop& HeadlessLoop();

}  // namespace mirel::bench
