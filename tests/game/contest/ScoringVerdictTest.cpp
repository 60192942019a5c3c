/*
 * Plays the end of a contest on a bare stage of named objects and checks where ContestVerdict has
 * moved, scaled, shown or hidden them at given moments. GameResult drives the main sequence:
 * models and score boxes move, the winner sign appears, then the result panel opens. Bringing in
 * the home buttons is a separate call, and going home is a static one that needs no stage.
 * HomeTest supplies the panels these steps open.
 */
#include "game/contest/ContestVerdict.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/contest/GameOverPanel.h"
#include "tests/game/home/HomeFixture.h"

namespace mirel {
namespace {

class ScoringVerdictTest : public testing::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        GameObject* stage = GameObject::Create("Stage");
        auto child = [&](const char* name) { return GameObject::Create(name, stage); };
        nodes.winner = child("Winner");
        // Starts hidden, as does the home content below, so that a later active state can only
        // come from the verdict.
        nodes.winner->SetActive(false);
        nodes.PlayerScoreRect = child("PlayerScore");
        nodes.NpcScoreRect = child("NpcScore");
        nodes.ScoreContentCG = child("ScoreContent")->AddComponent<CanvasGroup>();
        nodes.PlayerContentMask = child("PlayerContentMask")->AddComponent<Image>();
        nodes.playerModel = child("Player");
        nodes.npcModel = child("Npc");
        nodes.homeContentCG = child("HomeContent")->AddComponent<CanvasGroup>();
        nodes.homeContentCG->gameObject()->SetActive(false);
        nodes.panelWidth = 1080;
    }
    ContestVerdict::Nodes nodes;
};

TEST_F(ScoringVerdictTest, AWinMovesThePlayerToTheCentreOpensTheResultOnceAndBringsTheButtonsIn) {
    ContestVerdict verdict(nodes);
    verdict.GameResult(true);
    verdict.GameResult(false);  // a second verdict in the same contest changes nothing
    // The checks at 0.45 s and 0.55 s enclose the moment the winner sign appears; those at 1.05 s
    // and 1.55 s do the same for the result panel.
    Seconds(0.45f);
    EXPECT_FALSE(nodes.winner->activeSelf());
    // The winner's model ends at x = 45 in full size and the loser's 400 out on its own side at
    // 0.7: the opponent at +400 here, the player at -400 after a loss.
    EXPECT_FLOAT_EQ(nodes.playerModel->transform().anchoredPosition().x, 45);
    EXPECT_FLOAT_EQ(nodes.npcModel->transform().anchoredPosition().x, 400);
    EXPECT_FLOAT_EQ(nodes.npcModel->transform().localScale().x, 0.7f);
    EXPECT_FLOAT_EQ(nodes.playerModel->transform().localScale().x, 1.0f);
    EXPECT_FALSE(nodes.ScoreContentCG->gameObject()->activeSelf());
    Seconds(0.1f);
    EXPECT_TRUE(nodes.winner->activeSelf());
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(nodes.PlayerScoreRect->transform().anchoredPosition().x, -840);
    EXPECT_FLOAT_EQ(nodes.NpcScoreRect->transform().anchoredPosition().x, 840);
    EXPECT_FALSE(nodes.PlayerContentMask->raycastTarget()) << "the player area stops taking taps";
    EXPECT_EQ(PanelController::Instance()->Get(GameOverPanel::kPanelName), nullptr);
    Seconds(0.5f);
    EXPECT_NE(PanelController::Instance()->Get(GameOverPanel::kPanelName), nullptr);
    // refcount counts the calls of GameResult, including the one that was ignored, so two calls
    // give 2.
    EXPECT_EQ(verdict.refcount, 2);

    // The buttons refuse input while they grow and fade in, and accept it only once scale and
    // alpha have reached 1.
    verdict.HomeContentShowAni();
    EXPECT_FALSE(nodes.homeContentCG->interactable());
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(nodes.homeContentCG->gameObject()->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(nodes.homeContentCG->alpha(), 1.0f);
    EXPECT_TRUE(nodes.homeContentCG->interactable());
}

TEST_F(ScoringVerdictTest, ALossSendsThePlayerAsideAndShrinksHer) {
    ContestVerdict verdict(nodes);
    verdict.GameResult(false);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(nodes.npcModel->transform().anchoredPosition().x, 45);
    EXPECT_FLOAT_EQ(nodes.npcModel->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(nodes.playerModel->transform().anchoredPosition().x, -400);
    EXPECT_FLOAT_EQ(nodes.playerModel->transform().localScale().x, 0.7f);
}

TEST_F(ScoringVerdictTest, HomeOpensTheHomeScreen) {
    ContestVerdict::OnHome();
    Frames(2);
    EXPECT_NE(PanelController::Instance()->Get("HomePanel"), nullptr);
}

}  // namespace
}  // namespace mirel
