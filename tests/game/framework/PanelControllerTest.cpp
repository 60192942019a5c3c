/*
 * Drives the panel controller through opening, reopening, closing, timed caching, queued opening
 * and broken content. Small panel classes register themselves by name and point at JSON templates
 * that the fixture writes to a scratch folder before each test. What happened is read from two
 * lists, one filled by the panels when shown and one by a listener for the close event, and from
 * the cloned nodes under the canvas layers. The cache tests depend on time, so their waits have to
 * be read as one running clock.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "tests/game/GameFixture.h"

#include <gmock/gmock.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace mirel {
namespace {

std::vector<std::string> shows;

// Panels for the tests: one per cache policy, templates in a scratch resource folder.
class PanelA : public PanelBase {
    MIREL_PANEL(PanelA)
public:
    void OnInit() override { resourcePath = "Panels/PanelA"; }
    void OnShow(const PanelPara& para) override {
        // The parameter has to be stored as a std::string: any_cast throws on any other type, a
        // plain string literal included. That is why the callers wrap their values in std::string.
        shows.push_back(para.empty() ? "A" : "A:" + std::any_cast<std::string>(para[0]));
    }
};
MIREL_REGISTER_PANEL(PanelA);
class PanelB : public PanelBase {
    MIREL_PANEL(PanelB)
public:
    void OnInit() override { resourcePath = "Panels/PanelB"; }
    void OnShow(const PanelPara&) override { shows.push_back("B"); }
};
MIREL_REGISTER_PANEL(PanelB);
class CachedPanel : public PanelBase {
    MIREL_PANEL(CachedPanel)
public:
    void OnInit() override {
        resourcePath = "Panels/CachedPanel";
        // Keeps the hidden copy after a close, where PanelA, which leaves this unset, loses its
        // copy at once.
        cacheType = CacheType::Cache;
        panelOrder = PanelOrder::CanvasTips;
    }
};
MIREL_REGISTER_PANEL(CachedPanel);
class BrokenPanel : public PanelBase {
    MIREL_PANEL(BrokenPanel)
public:
    // The fixture writes no template under this name, so opening this panel fails without any
    // further preparation.
    void OnInit() override { resourcePath = "Panels/Nowhere"; }
};
MIREL_REGISTER_PANEL(BrokenPanel);
class PanelTest : public testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        shows.clear();
        for (const char* name : {"PanelA", "PanelB", "CachedPanel"})
            WriteFile(std::string("Panels/") + name + ".json",
                      std::string(R"({ "name": ")") + name + R"(", "rect": { "anchor": "stretch" },
                         "components": [ { "type": "CanvasGroup" }, { "type": "Image" } ] })");
        Resources::SetRoot(Scratch().string());
        UISystem::Get().CreateCanvasRoot(0);
        pc = PanelController::Instance();
        pc->Init();
        EventCenter::AddListener(PanelEventType::PanelClose, &OnClosed);
    }
    void TearDown() override {
        EventCenter::RemoveListener(PanelEventType::PanelClose, &OnClosed);
        GameTest::TearDown();
    }
    // Static, so that the same plain function pointer can be added and removed; its list is
    // therefore static too and lives on across tests. SetUp clears only the other list, so a test
    // that reads this one clears it first.
    static void OnClosed(std::string name) { closes.push_back(name); }
    // Looks through every canvas layer, since a panel's order decides which one it lands in, and
    // adds 1 for each child named like the template plus "(Clone)".
    static int CopiesNamed(const std::string& name) {
        int n = 0;
        for (const char* layer : UISystem::kLayers) {
            GameObject* l = Scene::Active().Find(std::string("CanvasRoot/") + layer);
            for (int i = 0; i < l->childCount(); ++i) n += l->GetChild(i)->name() == name + "(Clone)";
        }
        return n;
    }
    PanelController* pc = nullptr;
    static inline std::vector<std::string> closes;
};

TEST_F(PanelTest, ReopeningShowsTheSameCopyOnTopWithTheNewParameters) {
    closes.clear();
    pc->Open<PanelA>();
    pc->Open<PanelB>();
    GameObject* layer = Scene::Active().Find("CanvasRoot/Canvas");
    EXPECT_EQ(layer->GetChild(1)->name(), "PanelB(Clone)");
    pc->Open<PanelA>({std::string("again")});
    EXPECT_EQ(CopiesNamed("PanelA"), 1);
    EXPECT_EQ(layer->GetChild(1)->name(), "PanelA(Clone)") << "brought to the top of its layer";
    EXPECT_EQ(shows, (std::vector<std::string>{"A", "B", "A:again"}));
}

TEST_F(PanelTest, ClosingRaisesPanelCloseOncePerCloseOfARegisteredPanel) {
    closes.clear();
    pc->Open<PanelA>();
    pc->Close("PanelA");
    // By now the panel is no longer registered, so this close raises nothing, just like the one
    // for a name never opened.
    pc->Close("PanelA");
    pc->Close("PanelNeverOpened");
    Frames(1);
    EXPECT_EQ(closes, (std::vector<std::string>{"PanelA"}));
    EXPECT_EQ(pc->Get("PanelA"), nullptr);
    EXPECT_EQ(CopiesNamed("PanelA"), 0) << "a real-time panel is destroyed on close";
}

TEST_F(PanelTest, ACachePanelKeepsItsCopyWhenShownAgainWithinFiveSeconds) {
    pc->Open<CachedPanel>();
    GameObject* copy = pc->Get("CachedPanel")->panelTransform;
    pc->Close("CachedPanel");
    // The closed panel is only made transparent: it is still registered and keeps its node, which
    // the reopening has to find again.
    EXPECT_EQ(pc->Get("CachedPanel")->canvasGroup->alpha(), 0);
    Seconds(3);
    pc->Open<CachedPanel>();
    EXPECT_EQ(pc->Get("CachedPanel")->panelTransform, copy);
    EXPECT_EQ(pc->Get("CachedPanel")->canvasGroup->alpha(), 1);
    Seconds(3);  // the check at 5 s finds it shown
    ASSERT_NE(pc->Get("CachedPanel"), nullptr);
    EXPECT_EQ(pc->Get("CachedPanel")->panelTransform, copy);
}

TEST_F(PanelTest, ACachePanelHiddenAtItsCheckIsDestroyed) {
    pc->Open<CachedPanel>();
    // The 5 s run from this first close. The panel is shown at 4 s and hidden again at 4.5 s,
    // which does not restart the wait: it is still there at 4.95 s and gone at 5.05 s.
    pc->Close("CachedPanel");
    Seconds(4);
    pc->Open<CachedPanel>();
    Seconds(0.5f);
    pc->Close("CachedPanel");
    Seconds(0.45f);
    EXPECT_NE(pc->Get("CachedPanel"), nullptr);
    Seconds(0.1f);  // 5 s after the first close
    EXPECT_EQ(pc->Get("CachedPanel"), nullptr);
    Frames(1);
    EXPECT_EQ(CopiesNamed("CachedPanel"), 0);
}

TEST_F(PanelTest, TheQueueOpensEachPanelWhenTheOneBeforeCloses) {
    // Only the first entry opens now. The two entries for PanelA must stay separate openings with
    // their own parameters, and each close opens the next entry within the same call, as no frame
    // runs between the checks.
    pc->OpenPanels({{"PanelA", {std::string("1")}}, {"PanelA", {std::string("2")}}, {"PanelB", {}}});
    EXPECT_EQ(shows, (std::vector<std::string>{"A:1"}));
    pc->Close("PanelA");
    EXPECT_EQ(shows, (std::vector<std::string>{"A:1", "A:2"}));
    pc->Close("PanelA");
    EXPECT_EQ(shows, (std::vector<std::string>{"A:1", "A:2", "B"}));
}

// Broken shipped content met when a screen opens ends the run as at start-up: one error naming
// the file and the reason, exit code 2 after the frame. A panel class nobody wrote yet is no
// content fault: that open is only logged.
TEST_F(PanelTest, ABrokenTemplateMetWhenAScreenOpensEndsTheRunWithOneMessage) {
    // The breakIt step damages files after SetUp has written good ones, and says is the part of
    // the exit reason that must name the file or template and the fault.
    struct Case {
        const char* what;
        const char* panel;
        std::function<void()> breakIt;
        std::string says;
    };
    const Case cases[] = {
        {"missing template", "BrokenPanel", [] {}, "panel template 'Panels/Nowhere' not found"},
        {"template not JSON", "PanelA", [this] { WriteFile("Panels/PanelA.json", "{ \"name\": "); },
         (Scratch() / "Panels/PanelA.json").string() + ": not valid JSON"},
        {"picture from an empty bundle", "PanelB",
         [this] {
             // The bundle is left empty, so the template itself parses and the failure comes only
             // from the sprite it names.
             WriteFile("StreamingAssets/thumb/ui.bytes", "");
             WriteFile("Panels/PanelB.json", R"({ "name": "PanelB", "components": [ { "type": "CanvasGroup" },
                                                  { "type": "Image", "sprite": "@UI/Frame" } ] })");
         },
         (Scratch() / "Panels/PanelB.json").string() + ": node 'PanelB': Image.sprite: no picture '@UI/Frame'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case ends the run, so the next needs a new loop without the exit request, and a new
        // driver made for that loop.
        loop = std::make_unique<FrameLoop>(FrameLoopOptions{true, false, 1080, 1920});
        driver = std::make_unique<TestDriver>(*loop);
        c.breakIt();
        // Drops unused loaded assets after the damage is done, so that a template kept from
        // earlier does not hide the broken file.
        Resources::UnloadUnusedAssets();
        LogCapture log;
        pc->Open(c.panel);
        Seconds(1.2f);
        EXPECT_EQ(pc->Get(c.panel), nullptr);
        EXPECT_TRUE(FrameLoop::exitRequested());
        EXPECT_EQ(FrameLoop::exitCode(), 2);
        EXPECT_THAT(FrameLoop::exitReason(), ::testing::StartsWith("broken content: "));
        EXPECT_THAT(FrameLoop::exitReason(), ::testing::HasSubstr(c.says));
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << "the one line is the program's, when it exits";
        EXPECT_FALSE(loop->Frame()) << "the loop ends";
    }
    // A new loop again, so that an exit request seen below could only come from opening the
    // unknown panel.
    loop = std::make_unique<FrameLoop>(FrameLoopOptions{true, false, 1080, 1920});
    driver = std::make_unique<TestDriver>(*loop);
    LogCapture log;
    pc->Open("NoSuchPanel");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(FrameLoop::exitRequested());
}

}  // namespace
}  // namespace mirel
