#include "game/home/HeadSelectPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/home/HeadItemScrollView.h"
#include "game/home/HomePanel.h"
#include "game/widgets/BaseGridView.h"
#include "tests/game/home/HomeFixture.h"

#include <algorithm>
#include <set>

namespace mirel {
namespace {

constexpr const char* kPanel = "CanvasRoot/Canvas/HeadSelectPanel(Clone)";

class HeadSelectPanelTest : public testing::HomeTest {
protected:
    HeadSelectPanel* OpenPanel() {
        PanelController::Instance()->Open(HeadSelectPanel::kPanelName);
        auto* panel = static_cast<HeadSelectPanel*>(PanelController::Instance()->Get(HeadSelectPanel::kPanelName));
        Seconds(0.4f);  // the pop-in
        return panel;
    }
    static HeadSelectPanel* Panel() {
        return static_cast<HeadSelectPanel*>(PanelController::Instance()->Get(HeadSelectPanel::kPanelName));
    }
    // The cell that shows the avatar now, or null when its row is out of view.
    static HeadItemScrollView* Cell(int avatar) {
        for (auto& ref : Panel()->gridView->cells())
            if (ref && ref->Index >= 0 && ref->_itemData.ID == avatar && ref->gameObject()->activeSelf())
                return static_cast<HeadItemScrollView*>(ref.get());
        return nullptr;
    }
    bool TapAvatar(int avatar) {
        HeadItemScrollView* cell = Cell(avatar);
        EXPECT_NE(cell, nullptr) << "avatar " << avatar << " is not in view";
        if (!cell) return false;
        return Tap(std::string(kPanel) + "/BG/HeadContent/Content/#" + std::to_string(cell->gameObject()->GetSiblingIndex()));
    }
    // The avatars whose ring shows, among the cells in view.
    static std::set<int> Ringed() {
        std::set<int> ringed;
        for (auto& ref : Panel()->gridView->cells())
            if (ref && ref->Index >= 0 && ref->gameObject()->activeSelf() && static_cast<HeadItemScrollView*>(ref.get())->circle->enabled())
                ringed.insert(ref->_itemData.ID);
        return ringed;
    }
    static std::string Preview() {
        Image* head = Panel()->CurrentHeadImg;
        return head && head->sprite() ? head->sprite()->name : "";
    }
};

// The first avatar of the table stored: the grid is sent to the second entry (the same top row),
// the ring and the large picture show the stored one, and OK without a choice keeps it.
TEST_F(HeadSelectPanelTest, OpensOnTheStoredAvatarAndOkWithoutAChoiceKeepsIt) {
    ASSERT_EQ(PlayerPrefsData::CurrentHeadImg(), 1);
    HeadSelectPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gridView->jumpIndex(), 1);
    EXPECT_EQ(Ringed(), std::set<int>{1});
    EXPECT_EQ(Preview(), "1");
    EXPECT_EQ(TextAt(std::string(kPanel) + "/BG/TitleText"), "Choose Your Avatar");
    // Only the rows in view have cells.
    EXPECT_LT(panel->gridView->cells().size(), CommonData::Instance()->dic_HeadImgSelectData.size());
    ASSERT_TRUE(Tap(std::string(kPanel) + "/BG/OkButton"));
    Seconds(0.3f);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(PlayerPrefsData::CurrentHeadImg(), 1);
}

TEST_F(HeadSelectPanelTest, AnAvatarNotInTheTableStartsTheGridAtTheSecondEntry) {
    EXPECT_EQ(HeadSelectPanel::StartIndex(99), 1);
    EXPECT_EQ(HeadSelectPanel::StartIndex(7), 6);
    EXPECT_EQ(HeadSelectPanel::StartIndex(14), 13);
}

// A stored avatar in the middle of the table brings its row to the middle of the grid.
TEST_F(HeadSelectPanelTest, TheStoredAvatarsRowOpensInTheMiddle) {
    PlayerPrefsData::SetCurrentHeadImg(7);
    HeadSelectPanel* panel = OpenPanel();
    HeadItemScrollView* cell = Cell(7);
    ASSERT_NE(cell, nullptr);
    const float row = TestDriver::ScreenCenter(cell->gameObject()).y;
    const float grid = TestDriver::ScreenCenter(panel->gridView->gameObject()).y;
    EXPECT_NEAR(row, grid, 1);
    EXPECT_EQ(Ringed(), std::set<int>{7});
}

TEST_F(HeadSelectPanelTest, ChoosingAndClosingLeavesTheStoredAvatar) {
    OpenPanel();
    ASSERT_TRUE(TapAvatar(3));
    Frames(1);
    EXPECT_EQ(Preview(), "3");
    EXPECT_EQ(Ringed(), std::set<int>{3});
    ASSERT_TRUE(Tap(std::string(kPanel) + "/BG/CloseButton"));
    Seconds(0.3f);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(PlayerPrefsData::CurrentHeadImg(), 1);
}

TEST_F(HeadSelectPanelTest, OkStoresTheChoiceAndTheHomeBadgeFollows) {
    PanelController::Instance()->Open(HomePanel::kPanelName);
    auto* home = static_cast<HomePanel*>(PanelController::Instance()->Get(HomePanel::kPanelName));
    Seconds(0.6f);
    ASSERT_TRUE(Tap("CanvasRoot/Canvas/HomePanel(Clone)/LeftContent/HeadButton"));
    Seconds(0.4f);
    ASSERT_NE(Panel(), nullptr);
    ASSERT_TRUE(TapAvatar(5));
    ASSERT_TRUE(Tap(std::string(kPanel) + "/BG/OkButton"));
    Seconds(0.3f);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(PlayerPrefsData::CurrentHeadImg(), 5);
    EXPECT_EQ(home->HeadItemImg->sprite()->name, "5");
}

// An avatar above the trophy count shows its lock instead of its picture and a tap on it
// changes nothing.
TEST_F(HeadSelectPanelTest, ALockedAvatarIgnoresATap) {
    PlayerPrefsData::SetTrophyCount(40);  // 9 opens at 45
    OpenPanel();
    HeadItemScrollView* open = Cell(8);
    HeadItemScrollView* locked = Cell(9);
    ASSERT_NE(open, nullptr);
    ASSERT_NE(locked, nullptr);
    EXPECT_FALSE(open->unlock->enabled());
    EXPECT_TRUE(open->item->enabled());
    EXPECT_TRUE(locked->unlock->enabled());
    EXPECT_FALSE(locked->item->enabled());
    ASSERT_TRUE(TapAvatar(9));
    Frames(1);
    EXPECT_EQ(Panel()->currentSelectHeadId, 1);
    EXPECT_EQ(Ringed(), std::set<int>{1});
    ASSERT_TRUE(TapAvatar(8));
    Frames(1);
    EXPECT_EQ(Panel()->currentSelectHeadId, 8);
}

// Dragging the grid hands its cells on to the rows coming into view; a cell handed on rings the
// avatar chosen last, not the stored one, and the grid glides on after the finger lifts.
TEST_F(HeadSelectPanelTest, ScrollingHandsCellsOnAndKeepsTheChoiceRinged) {
    PlayerPrefsData::SetTrophyCount(432);
    HeadSelectPanel* panel = OpenPanel();
    ASSERT_TRUE(TapAvatar(2));
    EXPECT_EQ(Cell(14), nullptr);
    RectTransform& content = panel->gridView->gameObject()->GetComponent<ScrollRect>()->content()->transform();
    std::string error;
    ASSERT_TRUE(driver->Drag(std::string(kPanel) + "/BG/HeadContent", {0, -200}, {0, 150}, 0.1f, error)) << error;
    const float released = content.anchoredPosition().y;
    Frames(3);
    EXPECT_GT(content.anchoredPosition().y, released);
    Seconds(1.5f);
    EXPECT_NE(Cell(14), nullptr);
    EXPECT_EQ(Cell(2), nullptr);
    EXPECT_LE(panel->gridView->cells().size(), 12u);  // four rows at most are ever in view
    EXPECT_TRUE(Ringed().empty());
    ASSERT_TRUE(driver->Drag(std::string(kPanel) + "/BG/HeadContent", {0, 150}, {0, -250}, 0.1f, error)) << error;
    Seconds(1.5f);
    ASSERT_NE(Cell(2), nullptr);
    EXPECT_EQ(Ringed(), std::set<int>{2});
}

}  // namespace
}  // namespace mirel
