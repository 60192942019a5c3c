/*
 * Runs ScoreShow on hand-built nodes and checks, at chosen moments of simulated time, what its
 * labels, flags and verdict show. SetUp computes the scores and calls Begin, so each test's clock
 * starts there. The verdict comes back as a GameResult event, which OnResult appends to a static
 * list. One test lets the whole show run by itself, and the other cuts both sides short with taps.
 */
#include "game/contest/ScoreShow.h"

#include "engine/assets/Template.h"
#include "engine/ui/Text.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/framework/PoolManager.h"
#include "tests/game/GameFixture.h"

namespace mirel {
namespace {

// Two models' heart points, two score boxes with labels and glows, and a plain heart.
class ScoringShowTest : public testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The pools and the result list are static and outlive a test, so both are emptied before
        // the show starts.
        PoolManager::pools().clear();
        results.clear();
        EventCenter::AddListener(GameEventType::GameResult, &OnResult);
        auto node = [](const std::string& name, Vector3 at) {
            GameObject* n = GameObject::Create(name);
            n->transform().setPosition(at);
            return n;
        };
        for (int i = 0; i < 6; ++i) {
            // The two sides mirror each other: the player's points run from x = -300 to -200 in
            // steps of 20, the opponent's from 300 to 200.
            nodes.playerPoints.emplace_back(node("P" + std::to_string(i), {-300.0f + i * 20, -400, 0}));
            nodes.npcPoints.emplace_back(node("N" + std::to_string(i), {300.0f - i * 20, -400, 0}));
        }
        nodes.playerScoreRect = node("PlayerScore", {-300, 600, 0});
        nodes.npcScoreRect = node("NpcScore", {300, 600, 0});
        nodes.playerScoreTxt = GameObject::Create("Text", nodes.playerScoreRect.get())->AddComponent<Text>();
        nodes.NpcScoreTxt = GameObject::Create("Text", nodes.npcScoreRect.get())->AddComponent<Text>();
        nodes.heartPlayerFx = GameObject::Create("Heart", nodes.playerScoreRect.get());
        nodes.heartNpcFx = GameObject::Create("Heart", nodes.npcScoreRect.get());
        nodes.heart = Template::Parse(R"({ "name": "HeartFx", "rect": { "size": [80, 80] } })", "test/HeartFx.json");
        // The last argument makes this a win, so the opponent's total is drawn 1 to 10 points
        // below 82. The tests therefore compare its label with scores.npcTotalScore and not with a
        // fixed number.
        scores = ContestScoring::PlayerScore({}, {}, {}, true, 82, true);  // the tutorial's 82
        show = GameObject::Create("Host")->AddComponent<ScoreShow>();
        show->Begin(nodes, scores, true);
    }
    void TearDown() override {
        // Must name the same function that SetUp added, or a later test's verdict would be
        // recorded twice.
        EventCenter::RemoveListener(GameEventType::GameResult, &OnResult);
        PoolManager::pools().clear();
        GameTest::TearDown();
    }
    static void OnResult(bool won) { results.push_back(won); }
    static inline std::vector<bool> results;
    ScoreShow::Nodes nodes;
    ContestScores scores;
    ScoreShow* show = nullptr;
};

TEST_F(ScoringShowTest, WithoutSkipsThePlayersHeartsCountFirstThenTheOpponentsThenTheVerdict) {
    // 7.8 s falls after the opponent's first heart has left and before it lands, which is why that
    // label is still empty.
    Seconds(7.8f);  // the last player heart left at 5.4 s and has landed
    EXPECT_EQ(nodes.playerScoreTxt->text(), "82");
    EXPECT_FALSE(show->playerFxState);
    EXPECT_TRUE(nodes.NpcScoreTxt->text().empty()) << "the opponent's first heart leaves at 7.3 s";
    Seconds(4.8f);  // 12.6 s
    EXPECT_TRUE(results.empty());
    Seconds(0.3f);  // 12.9 s: the verdict came at 12.8 s
    EXPECT_EQ(results, std::vector<bool>{true});
    Seconds(2.0f);
    EXPECT_EQ(nodes.NpcScoreTxt->text(), ContestScoring::StringFormat(scores.npcTotalScore));
    show->OnPlayerAreaTap();
    Seconds(3.0f);
    EXPECT_EQ(results.size(), 1u) << "taps after both phases do nothing; the verdict runs once";
}

TEST_F(ScoringShowTest, OneTapSkipsThePlayersHeartsASecondTheOpponentsAndTheVerdictFollows) {
    Seconds(2.0f);
    show->OnPlayerAreaTap();
    EXPECT_FALSE(show->playerFxState);
    // The two waits put 2.45 s and 2.55 s on the clock, one on each side of the moment the total
    // is due after the tap at 2.0 s.
    Seconds(0.45f);
    EXPECT_NE(nodes.playerScoreTxt->text(), "82");
    Seconds(0.1f);
    EXPECT_EQ(nodes.playerScoreTxt->text(), "82") << "the total 0.5 s after the tap";
    Seconds(0.45f);  // the opponent's hearts started with the tap: the first left at 2.9 s
    EXPECT_TRUE(show->npcFxState);
    show->OnPlayerAreaTap();
    // The second tap falls at 3.0 s. No verdict by 4.4 s and one by 4.6 s puts it about 1.5 s
    // after that tap.
    Seconds(1.4f);
    EXPECT_TRUE(results.empty());
    Seconds(0.2f);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(nodes.NpcScoreTxt->text(), ContestScoring::StringFormat(scores.npcTotalScore));
    // Runs on to 19.6 s, well past the 12.8 s at which an unskipped show gives its verdict, so a
    // timer left over from the skipped phases would show up as a second result.
    Seconds(15.0f);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(nodes.playerScoreTxt->text(), "82") << "skipped hearts that land later do not count";
}

}  // namespace
}  // namespace mirel
