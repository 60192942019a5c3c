#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "tests/game/GameFixture.h"

#include <any>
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
        cacheType = CacheType::Cache;
        panelOrder = PanelOrder::CanvasTips;
    }
};
MIREL_REGISTER_PANEL(CachedPanel);
class BrokenPanel : public PanelBase {
    MIREL_PANEL(BrokenPanel)
public:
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
    static void OnClosed(std::string name) { closes.push_back(name); }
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
    pc->OpenPanels({{"PanelA", {std::string("1")}}, {"PanelA", {std::string("2")}}, {"PanelB", {}}});
    EXPECT_EQ(shows, (std::vector<std::string>{"A:1"}));
    pc->Close("PanelA");
    EXPECT_EQ(shows, (std::vector<std::string>{"A:1", "A:2"}));
    pc->Close("PanelA");
    EXPECT_EQ(shows, (std::vector<std::string>{"A:1", "A:2", "B"}));
}

TEST_F(PanelTest, AnOpenWhoseTemplateIsMissingIsAbandonedWithOneError) {
    LogCapture log;
    pc->Open<BrokenPanel>();
    pc->Open("NoSuchPanel");
    EXPECT_EQ(pc->Get("BrokenPanel"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("Panels/Nowhere"));
    pc->Open<PanelA>();
    EXPECT_NE(pc->Get("PanelA"), nullptr) << "the manager goes on working";
}

}  // namespace
}  // namespace mirel
