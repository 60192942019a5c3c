#include "game/home/RewardRoadPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/framework/Pool.h"
#include "game/framework/PoolManager.h"
#include "game/home/DotItem.h"
#include "game/home/DotItemManager.h"
#include "game/home/HomeComponent.h"
#include "game/home/HomePanel.h"
#include "game/home/HomeRoadPoint.h"
#include "game/home/RewardRoadPanelComponent.h"
#include "game/home/RoadDot.h"
#include "tests/game/home/HomeFixture.h"

#include <cmath>

namespace mirel {
namespace {

constexpr const char* kPanel = "CanvasRoot/Canvas/RewardRoadPanel(Clone)";

class RewardRoadPanelTest : public testing::HomeTest {
protected:
    RewardRoadPanel* OpenRoad() {
        PanelController::Instance()->Open(RewardRoadPanel::kPanelName);
        return static_cast<RewardRoadPanel*>(PanelController::Instance()->Get(RewardRoadPanel::kPanelName));
    }
    static RoadDot* StopOfRow(RewardRoadPanel* panel, int id) {
        for (RoadDot* stop : panel->list_RoadDot)
            if (stop->trophyRoad->ID == id) return stop;
        return nullptr;
    }
    static bool Shows(Image* image) { return image && image->isActiveAndEnabled() && image->sprite(); }
    // The node's centre lies on the screen (1080 x 1920, y up).
    static bool OnScreen(GameObject* node) {
        const Vector2 c = TestDriver::ScreenCenter(node);
        return c.x >= 0 && c.x <= 1080 && c.y >= 0 && c.y <= 1920;
    }
};

// A plain point, a reward, a plain point: the reward's stop sits one plain step above the
// first stop's place, and the road is 800 high. The bar fills to the stop once it is reached
// and the list opens there; before that the bar is empty and the list opens at its start.
TEST_F(RewardRoadPanelTest, ThePlainPointsAndTheRewardShapeTheRoad) {
    using K = ThroyRewardType;
    ReplaceTrophyRoad({{0, K::None}, {10, K::headitem}, {20, K::None}});
    for (int trophies : {0, 10}) {
        SCOPED_TRACE(trophies);
        PlayerPrefsData::SetTrophyCount(trophies);
        RewardRoadPanel* panel = OpenRoad();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(panel->list_RoadDot.size(), 1u);
        RoadDot* stop = panel->list_RoadDot[0];
        EXPECT_FLOAT_EQ(stop->mRect->anchoredPosition().y, 147.1f);
        EXPECT_FLOAT_EQ(panel->totalHeight, 800);
        const float reached = trophies >= 10 ? 147.1f : 0.0f;
        RewardRoadPanelComponent& c = *panel->_component;
        EXPECT_NEAR(c.slider_front->rect().height, reached, 0.01f);  // the fill ends at the last stop reached
        EXPECT_NEAR(c.slider_backGround->rect().height, 200, 0.01f);
        const float height = panel->panelTransform->transform().rect().height;
        // The content rises a reward's room less than the road above the screen's top, over a
        // template margin of one reward's room below.
        EXPECT_NEAR(c.content->rect().height, height + (800 - height - 600) + 600, 0.01f);
        EXPECT_NEAR(c.content->localPosition().y, 800 - height - reached, 0.01f);
        EXPECT_EQ(stop->dotComplete->enabled(), trophies >= 10);
        EXPECT_EQ(stop->dotBackGround->enabled(), trophies < 10);
        PanelController::Instance()->Close(RewardRoadPanel::kPanelName);
        Frames(1);
    }
}

// Each kind of reward shows its own part of the stop: the items of a dress reward side by side,
// the category's badge, the avatar, the home city without a threshold; a makeup reward shows
// only its threshold.
TEST_F(RewardRoadPanelTest, EachRewardKindShowsItsPart) {
    RewardRoadPanel* panel = OpenRoad();
    ASSERT_NE(panel, nullptr);
    RoadDot* home = StopOfRow(panel, 1);
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->cityHome->activeInHierarchy());
    EXPECT_FALSE(home->trophyObj->activeSelf());
    EXPECT_EQ(home->_cityHomeTitleTxt->text(), "Paris");
    EXPECT_EQ(home->cityHomeIcon->sprite()->name, "Trophy_home_icon");

    RoadDot* tokyo = StopOfRow(panel, 11);
    EXPECT_TRUE(tokyo->cityOther->activeInHierarchy());
    EXPECT_EQ(tokyo->_cityOtherTitleTxt->text(), "Next Stop: Tokyo");
    EXPECT_EQ(tokyo->trophyCountTxt->text(), "50");

    RoadDot* shoes = StopOfRow(panel, 8);  // two items
    EXPECT_TRUE(shoes->_dress->activeInHierarchy());
    EXPECT_EQ(shoes->_dressTitleTxt->text(), "Trophy Reward");
    ASSERT_EQ(shoes->dressContent->childCount(), 2);
    EXPECT_EQ(shoes->dressContent->GetChild(0)->Find("Item")->GetComponent<Image>()->sprite()->name, "4009");
    EXPECT_EQ(shoes->dressContent->GetChild(1)->Find("Item")->GetComponent<Image>()->sprite()->name, "5006");

    EXPECT_EQ(StopOfRow(panel, 3)->partIcon->sprite()->name, "Unlock_EyeLash");
    EXPECT_EQ(StopOfRow(panel, 10)->headIcon->sprite()->name, "9");

    RoadDot* lipstick = StopOfRow(panel, 6);
    for (GameObject* part : {lipstick->_city, lipstick->_dress, lipstick->_part, lipstick->_head})
        EXPECT_FALSE(part->activeSelf()) << part->name();
    EXPECT_EQ(lipstick->trophyCountTxt->text(), "25");
}

// The city at the road's end is not open yet: with every trophy it keeps the look of a stop not
// reached, while the cities before it look reached.
TEST_F(RewardRoadPanelTest, TheFinalCityNeverLooksReached) {
    PlayerPrefsData::SetTrophyCount(432);
    RewardRoadPanel* panel = OpenRoad();
    ASSERT_NE(panel, nullptr);
    RoadDot* rome = panel->list_RoadDot.back();
    ASSERT_EQ(rome->trophyRoad->trophyRoadPoint, 432);
    EXPECT_FALSE(rome->dotComplete->enabled());
    EXPECT_TRUE(rome->dotBackGround->enabled());
    RoadDot* oslo = StopOfRow(panel, 27);
    EXPECT_TRUE(oslo->dotComplete->enabled());
    EXPECT_FALSE(oslo->dotBackGround->enabled());
}

// The list opens with the last stop reached on the screen, and a drag scrolls it on after the
// finger lifts.
TEST_F(RewardRoadPanelTest, OpensAtTheLastStopReachedAndScrollsWithInertia) {
    PlayerPrefsData::SetTrophyCount(200);
    RewardRoadPanel* panel = OpenRoad();
    ASSERT_NE(panel, nullptr);
    RoadDot* last = StopOfRow(panel, 24);  // the game model at 200
    Seconds(1);
    EXPECT_TRUE(OnScreen(last->gameObject()));
    EXPECT_FALSE(OnScreen(StopOfRow(panel, 1)->gameObject()));

    RectTransform* content = panel->_component->content;
    const float before = content->anchoredPosition().y;
    std::string error;
    ASSERT_TRUE(driver->Drag(std::string(kPanel) + "/Road", {0, -300}, {0, 300}, 0.15f, error)) << error;
    const float released = content->anchoredPosition().y;
    EXPECT_GT(released, before + 500);  // the content follows the finger up
    Frames(10);
    EXPECT_GT(content->anchoredPosition().y, released + 50);  // and glides on
}

TEST_F(RewardRoadPanelTest, BackReturnsToTheHomeScreen) {
    PanelController::Instance()->Open(HomePanel::kPanelName);
    auto* home = static_cast<HomePanel*>(PanelController::Instance()->Get(HomePanel::kPanelName));
    Seconds(0.6f);
    ASSERT_TRUE(Tap("CanvasRoot/Canvas/HomePanel(Clone)/LeftContent/RewardRoadButton"));
    Seconds(0.3f);
    ASSERT_NE(PanelController::Instance()->Get(RewardRoadPanel::kPanelName), nullptr);
    for (GameObject* o : home->_Component->hideObj) EXPECT_FALSE(o->activeSelf()) << o->name();
    EXPECT_EQ(TextAt(std::string(kPanel) + "/Header/Title"), "Trophy Road");
    ASSERT_TRUE(Tap(std::string(kPanel) + "/Header/BackButton"));
    Seconds(0.3f);
    EXPECT_EQ(PanelController::Instance()->Get(RewardRoadPanel::kPanelName), nullptr);
    for (GameObject* o : home->_Component->hideObj) EXPECT_TRUE(o->activeSelf()) << o->name();
}

// The map's dot of the first row not granted yet is brought to the middle of the view; a plain
// point is a row there like any other. Closing hands the dots back to their pool, and the next
// map takes the same ones.
TEST_F(RewardRoadPanelTest, TheMapOpensAtTheFirstRowNotGranted) {
    PlayerPrefsData::SetTrophyCount(55);
    PlayerPrefsData::SetRewardID(11);  // row 12, the plain point at 60
    OpenRoad();
    ASSERT_TRUE(Tap(std::string(kPanel) + "/Header/MapButton"));
    Seconds(0.3f);
    EXPECT_EQ(TextAt(std::string(kPanel) + "/Header/MapButton/Text"), "List");
    auto& dots = DotItemManager::Instance()->allDotItem;
    ASSERT_EQ(dots.size(), 37u);
    EXPECT_TRUE(dots[11]->RT_DotNotOpen->activeSelf());
    const Vector2 centre = TestDriver::ScreenCenter(dots[11]->gameObject());
    EXPECT_NEAR(centre.y, 960, 1);
    EXPECT_FALSE(OnScreen(dots[0]->gameObject()));
    EXPECT_FALSE(OnScreen(dots[36]->gameObject()));

    auto dotTemplate = TestDriver::Resolve(std::string(kPanel) + "/Map")->GetComponent<HomeRoadPoint>()->dotItem;
    PanelController::Instance()->Close(RewardRoadPanel::kPanelName);
    Frames(1);
    Pool* pool = PoolManager::GetPool2(*dotTemplate);
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(pool->active.empty());
    EXPECT_EQ(pool->totalCount(), 37);
    EXPECT_TRUE(dots.empty());
    OpenRoad()->ShowMap(true);
    Frames(1);
    EXPECT_EQ(pool->totalCount(), 37);
    EXPECT_EQ(pool->active.size(), 37u);
}

// The dots' looks by kind at 40 trophies: rewards gold once reached and grey before, cities
// behind their shadow until reached (the coming-soon one always), plain points gold once
// reached, and a makeup reward blank.
TEST_F(RewardRoadPanelTest, TheMapDotsShowTheirKindAndWhetherTheyAreReached) {
    PlayerPrefsData::SetTrophyCount(40);
    OpenRoad()->ShowMap(true);
    Frames(1);
    auto& dots = DotItemManager::Instance()->allDotItem;
    ASSERT_EQ(dots.size(), 37u);
    DotItem& eyelash = *dots[2];  // a category at 10
    EXPECT_TRUE(eyelash.RT_RewardNotStart->activeSelf());
    EXPECT_TRUE(eyelash.RT_UpBar->activeSelf());
    EXPECT_EQ(eyelash.Txt_UpText->text(), "10");
    EXPECT_TRUE(eyelash.RewardStart_Img->enabled());
    EXPECT_FALSE(eyelash.reward_Icon->grey());
    DotItem& avatar = *dots[9];  // an avatar at 45
    EXPECT_TRUE(avatar.RT_DownBar->activeSelf());
    EXPECT_FALSE(avatar.RewardStart_Img->enabled());
    EXPECT_TRUE(avatar.reward_Icon->grey());

    DotItem& paris = *dots[0];
    EXPECT_TRUE(paris.City_Img->enabled());
    EXPECT_FALSE(paris.CityShadow_Img->enabled());
    EXPECT_EQ(paris.Txt_CityName->text(), "Paris");
    DotItem& tokyo = *dots[10];
    EXPECT_FALSE(tokyo.City_Img->enabled());
    EXPECT_EQ(tokyo.CityShadow_Img->sprite()->name, "Tokyo_Shadow");
    DotItem& rome = *dots[36];
    EXPECT_TRUE(rome.City_Img->enabled());
    EXPECT_TRUE(rome.CityShadow_Img->enabled());

    EXPECT_TRUE(dots[1]->DotOPen->enabled());        // the plain point at 5
    EXPECT_FALSE(dots[11]->DotOPen->enabled());      // the plain point at 60
    EXPECT_TRUE(dots[11]->Img_DotNotOpen->enabled());
    for (GameObject* part : {dots[5]->RT_DotNotOpen, dots[5]->RT_RewardNotStart, dots[5]->RT_City})
        EXPECT_FALSE(part->activeSelf());  // the lipstick at 25
}

}  // namespace
}  // namespace mirel
