#include "game/home/ScaleByHeight.h"

#include <gtest/gtest.h>

namespace mirel {
namespace {

// A 1080 × 1920 background on the screens players hold: taller phones grow it with the height;
// a 3:4 screen, wider than the picture, grows it to cover the width when it is a background.
TEST(ScaleByHeightTest, ABackgroundCoversTallAndWideScreens) {
    ScaleByHeight figure, background;
    for (ScaleByHeight* s : {&figure, &background})
        s->fromHeight = 1920, s->fromScale = 1, s->toHeight = 2400, s->toScale = 1.25f;
    background.coverWidth = true;
    struct Case {
        const char* screen;
        float width, height, figureScale, backgroundScale;
    } cases[] = {
        {"9:16", 1080, 1920, 1, 1},
        {"9:19.5", 1080, 2340, 1.21875f, 1.21875f},
        {"3:4", 1440, 1920, 1, 1440.0f / 1080.0f},
        {"taller than the last step", 1080, 2600, 1.25f, 1.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        EXPECT_FLOAT_EQ(figure.ScaleFor(c.width, c.height, 1080), c.figureScale);
        EXPECT_FLOAT_EQ(background.ScaleFor(c.width, c.height, 1080), c.backgroundScale);
    }
}

}  // namespace
}  // namespace mirel
