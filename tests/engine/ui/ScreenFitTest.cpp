#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "tests/engine/ui/UIFixture.h"

#include <cmath>

namespace mirel {
namespace {

using testing::UITest;

// A picture far wider than any screen across the middle of the canvas, and buttons near the
// reference layout's left, right and top edges.
constexpr const char* kWide = R"({
  "name": "Wide", "rect": { "anchor": "stretch" },
  "children": [
    { "name": "Band", "rect": { "size": [6000, 200] }, "components": [ { "type": "Image" } ] },
    { "name": "LeftEdge", "rect": { "pos": [-490, 600], "size": [100, 100] }, "components": [ { "type": "Image" }, { "type": "Button" } ] },
    { "name": "RightEdge", "rect": { "pos": [490, -600], "size": [100, 100] }, "components": [ { "type": "Image" }, { "type": "Button" } ] },
    { "name": "TopEdge", "rect": { "pos": [0, 700], "size": [100, 100] }, "components": [ { "type": "Image" }, { "type": "Button" } ] }
  ] })";

class ScreenFitTest : public UITest {
protected:
    void TearDown() override {
        UISystem::Get().SetScreenSize(1080, 1920);
        UITest::TearDown();
    }
};

// Expanding keeps the whole 1080x1920 layout on every screen shape: the canvas grows along the
// longer side, up to 3:4, and a wider screen shows it centred between bars.
TEST_F(ScreenFitTest, TheWholeReferenceLayoutFitsEveryScreenShape) {
    struct Case {
        int w, h;
        float scale, canvasW, canvasH, areaX, areaW;
    };
    const Case cases[] = {
        {1080, 1920, 1, 1080, 1920, 0, 1080},               // the reference
        {540, 960, 0.5f, 1080, 1920, 0, 540},               // 9:16, smaller
        {540, 1170, 0.5f, 1080, 2340, 0, 540},              // 9:19.5: taller
        {768, 1024, 0.5333f, 1440, 1920, 0, 768},           // 3:4: wider
        {900, 700, 700 / 1920.0f, 1440, 1920, 187.5f, 525}, // landscape: 3:4 between bars
    };
    CanvasScaler* scaler = UISystem::Get().scaler();
    scaler->screenMatchMode = ScreenMatchMode::Expand;
    scaler->maxAspect = 0.75f;
    GameObject* wide = FromJson(kWide);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h);
        UISystem::Get().SetScreenSize(c.w, c.h);
        driver->Frames(1);
        EXPECT_NEAR(scaler->scaleFactor(), c.scale, 1e-3f);
        const Vector2 size = UISystem::Get().canvasRoot()->transform().rect().size();
        EXPECT_NEAR(size.x, c.canvasW, 0.5f);
        EXPECT_NEAR(size.y, c.canvasH, 0.5f);
        EXPECT_NEAR(scaler->screenArea().x, c.areaX, 0.5f);
        EXPECT_NEAR(scaler->screenArea().width, c.areaW, 0.5f);
        std::string error;
        EXPECT_TRUE(TestDriver::OnScreen("CanvasRoot/Canvas/Wide(Clone)/LeftEdge", error)) << error;
        EXPECT_TRUE(TestDriver::OnScreen("CanvasRoot/Canvas/Wide(Clone)/RightEdge", error)) << error;
        EXPECT_TRUE(TestDriver::OnScreen("CanvasRoot/Canvas/Wide(Clone)/TopEdge", error)) << error;

        // The bars neither show nor take taps: the band is drawn and hit only between them.
        DrawList list;
        UISystem::Get().BuildDrawList(list);
        for (const DrawCommand& command : list.commands()) {
            if (c.areaX == 0) break;
            EXPECT_GE(command.clip.x0, c.areaX - 0.5f);
            EXPECT_LE(command.clip.x1, c.areaX + c.areaW + 0.5f);
        }
        const float midY = static_cast<float>(c.h) / 2;
        EXPECT_EQ(UISystem::Get().Raycast({static_cast<float>(c.w) / 2, midY}), wide->Find("Band"));
        if (c.areaX > 0) {
            EXPECT_EQ(UISystem::Get().Raycast({c.areaX / 2, midY}), nullptr);
        }
    }
}

// Matching one side alone cuts the other on a screen of another shape; the check finds the cut.
TEST_F(ScreenFitTest, MatchingTheWidthOnAWideScreenCutsTheTopAndBottom) {
    CanvasScaler* scaler = UISystem::Get().scaler();
    scaler->screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    scaler->matchWidthOrHeight = 0;
    scaler->maxAspect = 0;
    FromJson(kWide);
    UISystem::Get().SetScreenSize(768, 1024);
    driver->Frames(1);
    std::string error;
    EXPECT_TRUE(TestDriver::OnScreen("CanvasRoot/Canvas/Wide(Clone)/LeftEdge", error)) << error;
    EXPECT_FALSE(TestDriver::OnScreen("CanvasRoot/Canvas/Wide(Clone)/TopEdge", error));
    EXPECT_NE(error.find("TopEdge' is not wholly on screen"), std::string::npos) << error;
    EXPECT_FALSE(TestDriver::OnScreen("CanvasRoot/Canvas/Wide(Clone)", error)) << "a cut control beneath the node counts";
}

}  // namespace
}  // namespace mirel
