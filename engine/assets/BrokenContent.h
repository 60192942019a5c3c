#pragma once
#include <string>

namespace mirel {

// Shipped content that turns out broken, at start-up or while the game runs (a panel's
// template, a bundle the screen needs), ends the run: the frame loop stops after this frame and
// the program exits with code 2 and one line, "broken content: " and the reason (which names the
// file). Never a screen left blank. The first report of a run is the one kept.
class BrokenContent {
public:
    static constexpr int kExitCode = 2;
    static void Stop(const std::string& reason);
};

}  // namespace mirel
