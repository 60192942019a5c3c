#pragma once
#include "engine/app/FrameLoop.h"

#include <memory>
#include <string>

namespace mirel::testing {

// The one way tests and benchmarks start the engine without a window.
struct HeadlessBoot {
    static constexpr int kWidth = 1080, kHeight = 1920;  // the reference screen

    // A headless frame loop; `render` false skips the renderer (no pixels, no read-back). Null
    // with the reason in `error` when this machine has no headless renderer.
    static std::unique_ptr<FrameLoop> Open(std::string& error, int width = kWidth, int height = kHeight, bool render = true);
    // The shipped content as the resource folder, its font for texts.
    static void UseShippedContent();
};

}  // namespace mirel::testing
