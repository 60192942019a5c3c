/*
 * Drives the contest stage on a real dress panel, from the submit button to the buttons shown
 * after the result. Submit moves the player aside, then brings the opponent and the comment feed.
 * The reveal events dim the player's area and start the scoring, whose verdict opens the result
 * panel. Parameterised tests cover the sound switches and the feed's place on screens of different
 * height. Each test must call Stage() first, since it opens the panel the other helpers and checks
 * read.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/contest/ContestScoring.h"
#include "game/contest/ContestStage.h"
#include "game/contest/ContestVerdict.h"
#include "game/contest/GameOverPanel.h"
#include "game/contest/ScoreShow.h"
#include "game/contest/NPCRole.h"
#include "game/dressup/Role.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundPath.h"
#include "tests/game/contest/ContestFixture.h"

#include <string>

namespace mirel {
namespace {

using testing::ContestTest;

class StageTest : public ContestTest {
protected:
    // Opens a dress panel and returns its contest as a ContestStage. The cast is unchecked, so it
    // holds only as long as the panel creates that type.
    ContestStage& Stage(int theme = 103) {
        panel = OpenDressPanel(theme);
        return static_cast<ContestStage&>(*panel->contest);
    }
    // Counts the opponents actually standing in the player content. s.npc can point to only one,
    // so a duplicate would go unnoticed there.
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
    // Changed after the panel has opened, so the background found later proves that the name is
    // read at Submit or after it.
    Data()->GlobalTable.at("pkbg")->paraml = "pkbg_garden";
    s.Submit();
    s.Submit();  // a second tap while the first press animates
    EXPECT_FALSE(panel->SubmitLookButton->interactable());
    EXPECT_FALSE(panel->modle);
    // At 0.3 s the button has faded but the opponent is still missing; at 0.6 s it stands at its
    // start position.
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
    // Counted again seconds later, in case the second Submit brings another opponent late.
    EXPECT_EQ(Opponents(), 1);
}

// The contest's loop is a sound, not music: it follows the Sound switch alone.
struct SwitchCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    bool music, sound, loopPlays;
};
class ContestLoopTest : public StageTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ContestLoopTest, SubmitStartsTheContestLoopWhenSoundIsOn) {
    const testing::SilentAudio audio;  // clips load only while an output is open
    // The switches are set before the panel opens, so everything from there on runs under them.
    PlayerPrefsData::SetMusic(GetParam().music);
    PlayerPrefsData::SetSound(GetParam().sound);
    ContestStage& s = Stage();
    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->PK->isPlaying());
    s.Submit();
    Frames(1);
    EXPECT_EQ(sound->PK->isPlaying(), GetParam().loopPlays);
    if (GetParam().loopPlays) {
        ASSERT_NE(sound->PK->clip(), nullptr);
        EXPECT_EQ(sound->PK->clip()->name(), SoundPath::PK);
        EXPECT_TRUE(sound->PK->loop());
    }
}

// The two switches are always opposite, so a loop that followed the Music switch would fail both
// cases.
INSTANTIATE_TEST_SUITE_P(Switches, ContestLoopTest,
                         ::testing::Values(SwitchCase{"SoundOnMusicOff", false, true, true},
                                           SwitchCase{"MusicOnSoundOff", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageTest, TheRevealDimsThePlayersAreaAndThenLetsItBeTapped) {
    ContestStage& s = Stage();
    EXPECT_FALSE(panel->PlayerContentMask->raycastTarget());
    EventCenter::Broadcast(GameEventType::PKMask);
    // The area still ignores taps at 0.5 s and takes them by 0.8 s, when the dimming has reached
    // its end value.
    Seconds(0.5f);
    EXPECT_FALSE(panel->PlayerContentMask->raycastTarget());
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(panel->PlayerContentMask->alpha(), 0.5f);
    EXPECT_TRUE(panel->PlayerContentMask->raycastTarget());
    (void)s;
}

// The whole contest on the panel: the reveal starts the hearts, two taps on the player's area skip
// both sides to their totals, the verdict shows the winner once and opens the result panel, and
// when that closes the feed stops and the post-contest buttons take taps.
TEST_F(StageTest, TheScoresTheVerdictAndTheButtonsFollowTheReveal) {
    ContestStage& s = Stage();
    s.Submit();
    Seconds(1);
    ASSERT_NE(s.npc, nullptr);
    // The test sends the reveal's two events itself, so the scoring starts at a known moment. The
    // opponent must be there first, which is what the second of waiting after Submit is for.
    EventCenter::Broadcast(GameEventType::PKMask);
    EventCenter::Broadcast(GameEventType::PlayEffectScore);
    EventCenter::Broadcast(GameEventType::PlayEffectScore);  // one scoring per contest
    ASSERT_NE(s.scoreShow, nullptr);
    ScoreShow& show = *s.scoreShow;
    EXPECT_EQ(show.gameObject(), panel->gameObject()) << "without a start-up object the panel hosts the hearts";
    EXPECT_NE(show.playerTotalScore, show.npcTotalScore);
    Seconds(2.5f);
    GameObject* ui = panel->UIRect->gameObject();
    auto label = [&](const char* box) { return ui->Find(std::string("ScoreContent/") + box + "/Text")->GetComponent<Text>()->text(); };
    EXPECT_NE(label("PlayerScore"), "0") << "the first heart has landed";

    // Goes through the button and not straight to ScoreShow, so the wiring between them is tested
    // as well. The 0.6 s after each tap covers the 0.5 s a skipped side takes to show its total.
    panel->PlayerContentButton->onClick().Invoke();
    Seconds(0.6f);
    EXPECT_EQ(label("PlayerScore"), ContestScoring::StringFormat(show.playerTotalScore));
    panel->PlayerContentButton->onClick().Invoke();
    Seconds(0.6f);
    EXPECT_EQ(label("NpcScore"), ContestScoring::StringFormat(show.npcTotalScore));
    EXPECT_FALSE(ui->Find("Winner")->activeSelf());
    // Now 2.1 s after the second tap: the verdict comes about 1.5 s after that tap and the winner
    // sign about 0.5 s after the verdict. The result panel follows within the next second.
    Seconds(1.5f);
    EXPECT_TRUE(ui->Find("Winner")->activeSelf());
    EXPECT_EQ(s.verdict->refcount, 1);
    Seconds(1);
    EXPECT_NE(Panel<GameOverPanel>(), nullptr);
    EXPECT_FALSE(ui->Find("HomeContent")->activeSelf());
    // Nothing here closes the result panel. The wait is long enough for it to go by itself, and
    // only then may the buttons appear.
    Seconds(7.5f);
    EXPECT_FALSE(s.DialogContent_CG->gameObject()->activeSelf()) << "the feed is put away";
    // KillId returns how many tweens it stopped, so zero means that none was still running under
    // this id.
    EXPECT_EQ(Tweens::KillId(ContestStage::kFeedTweenId), 0) << "the feed no longer scrolls";
    CanvasGroup* buttons = ui->Find("HomeContent")->GetComponent<CanvasGroup>();
    EXPECT_TRUE(buttons->gameObject()->activeSelf());
    EXPECT_TRUE(buttons->interactable());
    EXPECT_EQ(s.verdict->refcount, 1) << "the verdict ran once";
}

// Pairs a UI height with the feed height expected for it: 480 more units of screen give the feed
// 45 more.
struct FeedPlaceCase {
    const char* name;
    float uiHeight;
    float feedHeight;
};

class FeedPlaceTest : public StageTest, public ::testing::WithParamInterface<FeedPlaceCase> {};

TEST_P(FeedPlaceTest, TheFeedSitsAboveTheBottomAndATallScreenGivesItMoreRoom) {
    ContestStage& s = Stage();
    // For a rect stretched over its parent, sizeDelta is added to the parent's size. A height of
    // 1920 with 2400 wanted gives a delta of 480. This must happen before StartComments, which
    // places the feed by the height it finds.
    panel->UIRect->setSizeDelta({0, GetParam().uiHeight - panel->UIRect->rect().height});
    s.StartComments();
    // Stops the scrolling at once, so that only the placement is measured.
    Tweens::KillId(ContestStage::kFeedTweenId);
    EXPECT_FLOAT_EQ(s.DialogContent_Rect->rect().height, GetParam().feedHeight);
    EXPECT_FLOAT_EQ(s.DialogContent_Rect->offsetMin().y, ContestStage::kFeedBottom);
}

INSTANTIATE_TEST_SUITE_P(Screens, FeedPlaceTest,
                         ::testing::Values(FeedPlaceCase{"Reference", 1920, 225}, FeedPlaceCase{"Tall", 2400, 270}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirel
