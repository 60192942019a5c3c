/*
 * Opens toasts through the PanelController and follows one from its slide-in through its timed
 * close to its removal. The panel is looked up anew for each check, because it outlives its close
 * for a while as a cached copy and then disappears. Time is advanced by the fixture, so the delays
 * are exact to a frame or so.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/framework/ToastTip.h"
#include "game/framework/Tools.h"
#include "tests/game/GameFixture.h"

#include <any>
#include <string>

namespace mirel {
namespace {

class ToastTipTest : public testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        UISystem::Get().CreateCanvasRoot(0);
        PanelController::Instance()->Init();
    }
    void TearDown() override {
        // The language source is static and would otherwise carry over into later tests.
        Tools::SetLanguageSource(nullptr);
        GameTest::TearDown();
    }
    static ToastTip* Toast() { return static_cast<ToastTip*>(PanelController::Instance()->Get("ToastTip")); }
    // A closed toast still exists while it is cached, so finding the panel is not enough to call
    // it showing.
    static bool Showing() { return Toast() && !Toast()->isCaching && Toast()->canvasGroup->alpha() == 1; }
    static std::string Shown() {
        std::string text, error;
        TestDriver::TextOf("CanvasRoot/CanvasTips/Toast(Clone)/Text", text, error);
        return text;
    }
    static void Open(PanelPara para) { PanelController::Instance()->Open<ToastTip>(para); }
};

TEST_F(ToastTipTest, ASecondToastWithinASecondReplacesTheFirstAndClosesOneSecondAfterItsSlide) {
    Open({ToastType::Text, std::string("Saved")});
    ASSERT_TRUE(Showing());
    GameObject* copy = Toast()->panelTransform;
    EXPECT_EQ(copy->transform().localPosition().y, -300) << "it slides in from below";
    Seconds(0.5f);
    EXPECT_EQ(copy->transform().localPosition().y, 0);

    // The content may be a number as well as a string; it is shown as its digits.
    Open({ToastType::Text, 42});
    EXPECT_EQ(Toast()->panelTransform, copy) << "the same copy is reused";
    EXPECT_EQ(Shown(), "42");
    EXPECT_EQ(copy->transform().localPosition().y, -300) << "the slide starts again";
    // This is 1.55 s after the first toast opened. Left running, the first close would have come
    // by about 1.15 s, so a toast still showing here proves that it was cancelled.
    Seconds(1.05f);
    EXPECT_TRUE(Showing()) << "the first toast's close was cancelled";
    Seconds(0.1f);
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(Toast()->isCaching);

    // Hidden and kept for a while, then gone.
    Seconds(5.0f);
    Frames(1);
    EXPECT_EQ(Toast(), nullptr);
    EXPECT_EQ(TestDriver::Resolve("CanvasRoot/CanvasTips/Toast(Clone)"), nullptr);
}

TEST_F(ToastTipTest, ALanguageToastShowsTheTextOfItsIdAndAWrongKindFillsNothing) {
    Tools::SetLanguageSource([](int id) { return id == 7 ? std::string("Welcome back") : std::string(); });
    Open({ToastType::LangID, 7});
    EXPECT_EQ(Shown(), "Welcome back");

    LogCapture log;
    // The first parameter is a string where a ToastType is expected, so the open logs an error and
    // leaves the previous text in place.
    Open({std::string("Text"), std::string("oops")});
    EXPECT_TRUE(log.Contains("ToastTip: the open parameters must be a ToastType and the content", LogLevel::Error));
    EXPECT_EQ(Shown(), "Welcome back");
}

}  // namespace
}  // namespace mirel
