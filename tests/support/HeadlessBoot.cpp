/*
 * Starts a FrameLoop in headless mode and points resources and text at the shipped assets. A loop
 * whose Open fails is destroyed here, so callers get either an opened loop or null.
 */
#include "tests/support/HeadlessBoot.h"

#include "engine/assets/Resources.h"
#include "engine/render/TextRasterizer.h"

namespace mirel::testing {

std::unique_ptr<FrameLoop> HeadlessBoot::Open(std::string& error, int width, int height, bool render) {
    FrameLoopOptions o;
    o.headless = true;
    o.render = render;
    o.width = width;
    o.height = height;
    auto loop = std::make_unique<FrameLoop>(o);
    if (!loop->Open(error)) return nullptr;
    return loop;
}

void HeadlessBoot::UseShippedContent() {
    Resources::SetRoot(MIREL_ASSET_DIR);
    TextRasterizer::SetFontFile(std::string(MIREL_ASSET_DIR) + "/Fonts/default.ttc");
}

}  // namespace mirel::testing
