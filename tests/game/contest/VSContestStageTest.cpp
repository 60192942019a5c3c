#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/contest/ContestStage.h"
#include "game/contest/NPCRole.h"
#include "game/dressup/Role.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "tests/game/contest/ContestFixture.h"

#include <string>

namespace mirel {
namespace {

using testing::ContestTest;

class StageTest : public ContestTest {
protected:
    ContestStage& Stage(int theme = 103) {
        panel = OpenDressPanel(theme);
        return *panel->contest;
    }
    int Opponents() const {
        int n = 0;
        for (int i = 0; i < panel->PlayerContent->childCount(); ++i)
            if (panel->PlayerContent->GetChild(i)->name() == "NPCRole(Clone)") ++n;
        return n;
    }
    DressPanel* panel = nullptr;
};

TEST_F(StageTest, SubmitStepsThePlayerAsideAndBringsTheOpponentAndTheFeedOnce) {
    ContestStage& s = Stage();
    Data()->GlobalTable.at("pkbg")->paraml = "pkbg_garden";
    s.Submit();
    s.Submit();  // a second tap while the first press animates
    EXPECT_FALSE(panel->SubmitLookButton->interactable());
    EXPECT_FALSE(panel->modle);
    Seconds(0.3f);
    EXPECT_EQ(panel->SubmitLookCG->alpha(), 0.0f);
    EXPECT_FALSE(panel->SubmitLookCG->blocksRaycasts());
    EXPECT_EQ(s.npc, nullptr);  // the opponent comes when the player's move ends
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(panel->PlayerRect->anchoredPosition().x, ContestStage::kPlayerX);
    EXPECT_FLOAT_EQ(panel->PlayerRect->localScale().x, ContestStage::kPlayerScale);
    EXPECT_EQ(s.contestBackground->sprite()->name, "pkbg_garden");
    EXPECT_FLOAT_EQ(s.contestBackground->alpha(), 1.0f);
    ASSERT_NE(s.npc, nullptr);
    EXPECT_EQ(Opponents(), 1);
    EXPECT_EQ(s.npc->root->transform().localPosition(), NPCRole::kStartPosition);
    EXPECT_EQ(s.DialogContent_CG->alpha(), 1.0f);
    EXPECT_GE(s.dialogContent->gameObject()->childCount(), 11);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(panel->backGameButton->transform()->anchoredPosition().x, panel->outPosX);
    EXPECT_FLOAT_EQ(Role::Instance->HeadImg->transform()->localScale().x, 0.7f);  // the player's badge settles
    Seconds(3);
    EXPECT_EQ(Opponents(), 1);
}

TEST_F(StageTest, TheRevealDimsThePlayersAreaAndThenLetsItBeTapped) {
    ContestStage& s = Stage();
    EXPECT_FALSE(panel->PlayerContentMask->raycastTarget());
    EventCenter::Broadcast(GameEventType::PKMask);
    Seconds(0.5f);
    EXPECT_FALSE(panel->PlayerContentMask->raycastTarget());
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(panel->PlayerContentMask->alpha(), 0.5f);
    EXPECT_TRUE(panel->PlayerContentMask->raycastTarget());
    (void)s;
}

struct FeedPlaceCase {
    const char* name;
    float uiHeight;
    float feedHeight;
};

class FeedPlaceTest : public StageTest, public ::testing::WithParamInterface<FeedPlaceCase> {};

TEST_P(FeedPlaceTest, TheFeedSitsAboveTheBottomAndATallScreenGivesItMoreRoom) {
    ContestStage& s = Stage();
    panel->UIRect->setSizeDelta({0, GetParam().uiHeight - panel->UIRect->rect().height});
    s.StartComments();
    Tweens::KillId(ContestStage::kFeedTweenId);
    EXPECT_FLOAT_EQ(s.DialogContent_Rect->rect().height, GetParam().feedHeight);
    EXPECT_FLOAT_EQ(s.DialogContent_Rect->offsetMin().y, ContestStage::kFeedBottom);
}

INSTANTIATE_TEST_SUITE_P(Screens, FeedPlaceTest,
                         ::testing::Values(FeedPlaceCase{"Reference", 1920, 225}, FeedPlaceCase{"Tall", 2400, 270}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirel
