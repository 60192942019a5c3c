/*
 * Opens the VS screen and checks what it shows, what it does to the other panels and the music,
 * and how its layout is fitted. The order of closing cannot be read from the end state, so
 * CloseLog listens to the PanelClose event and notes which panels exist at each close. The fixture
 * connects it for the length of a test.
 */
#include "engine/core/FindComponent.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/contest/MatchPanel.h"
#include "game/contest/VSPanel.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/framework/Utility.h"
#include "game/home/HomePanel.h"
#include "game/presentation/AdaptiveBG.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundPath.h"
#include "tests/game/contest/ContestFixture.h"

#include <string>
#include <vector>

namespace mirel {
namespace {

using testing::ContestTest;

// What was open each time a panel closed.
struct CloseLog {
    // A snapshot taken inside the close event: the name of the closing panel and whether each of
    // the four panels could still be found then.
    struct Entry {
        std::string closed;
        bool home, match, dress, vs;
    };
    static inline std::vector<Entry> entries;
    static void OnClose(std::string name) {
        // Other panels are left out, so the number of entries depends only on these three.
        if (name != "HomePanel" && name != "MatchPanel" && name != "VSPanel") return;
        PanelController* pc = PanelController::Instance();
        entries.push_back({name, pc->Get("HomePanel") != nullptr, pc->Get("MatchPanel") != nullptr,
                           pc->Get("DressPanel") != nullptr, pc->Get("VSPanel") != nullptr});
    }
};

class VSTest : public ContestTest {
protected:
    void SetUp() override {
        ContestTest::SetUp();
        // The log is static, so entries from an earlier test would otherwise be counted in this
        // one.
        CloseLog::entries.clear();
        EventCenter::AddListener(PanelEventType::PanelClose, &CloseLog::OnClose);
    }
    void TearDown() override {
        // Disconnected before the base class cleans up, so a panel closed during the cleanup is
        // not logged.
        EventCenter::RemoveListener(PanelEventType::PanelClose, &CloseLog::OnClose);
        ContestTest::TearDown();
    }
};

TEST_F(VSTest, TheAnimationSwapsHomeAndMatchForTheDressPanelBeforeTheVSScreenCloses) {
    const testing::SilentAudio audio;  // clips load only while an output is open
    Open<HomePanel>();
    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(sound->activeBGM->clip(), nullptr);
    EXPECT_EQ(sound->activeBGM->clip()->name(), SoundPath::BGM);  // the home screen's music
    EXPECT_TRUE(sound->activeBGM->isPlaying());
    Open<MatchPanel>();
    Seconds(6);
    VSPanel* vs = Open<VSPanel>();
    ASSERT_NE(vs, nullptr);
    EXPECT_FLOAT_EQ(vs->bgAnimator->speed, 0.67f);
    EXPECT_EQ(vs->npcHeadImage->sprite(), GM()->NPCHead);
    EXPECT_EQ(vs->playerHeadImage->sprite()->name, std::to_string(PlayerPrefsData::CurrentHeadImg()));
    EXPECT_EQ(FindComponent<Text>(vs->bgRect->gameObject(), "NPCHead/Name")->text(),
              Data()->dic_PlayerNameData.at(GM()->NPCNameID)->Name);
    Seconds(6);
    // The log has been running since SetUp, so three entries with three different names mean that
    // each panel closed exactly once, in this order.
    ASSERT_EQ(CloseLog::entries.size(), 3u);
    EXPECT_EQ(CloseLog::entries[0].closed, "HomePanel");
    EXPECT_EQ(CloseLog::entries[1].closed, "MatchPanel");
    const auto& last = CloseLog::entries[2];
    EXPECT_EQ(last.closed, "VSPanel");
    EXPECT_TRUE(last.dress);  // made while the VS screen still covered it
    // The closing panel has already left the controller when the event goes out, so even vs is
    // false in the entry for VSPanel itself.
    EXPECT_FALSE(last.home || last.match || last.vs);
    EXPECT_NE(Panel<DressPanel>(), nullptr);
    // The VS animation hands the music over to the dress panel's.
    ASSERT_NE(sound->DressBGM->clip(), nullptr);
    EXPECT_EQ(sound->DressBGM->clip()->name(), SoundPath::DRESSBGM);
    EXPECT_TRUE(sound->DressBGM->isPlaying());
    EXPECT_FALSE(sound->activeBGM->isPlaying());
}

// The panel is 1080 x 1920; the cases of the rule itself are the AdaptiveBG tests'.
TEST_F(VSTest, TheLayoutIsGrownToCoverThePanelByItsAdaptiveBackground) {
    VSPanel* vs = Open<VSPanel>();
    auto* fit = vs->panelTransform->GetComponent<AdaptiveBG>();
    ASSERT_NE(fit, nullptr);
    EXPECT_EQ(fit->BGRect.get(), vs->bgRect->gameObject());
    // Puts the layout back to a known size and scale before fitting, whatever opening the panel
    // did to it. 1080 / 720 and 1920 / 1280 both give 1.5, so the two axes agree on the result.
    vs->bgRect->setLocalScale({1, 1, 1});
    vs->bgRect->setSizeDelta({720, 1280});
    fit->Fit();
    EXPECT_FLOAT_EQ(vs->bgRect->localScale().x, 1.5f);
    EXPECT_FLOAT_EQ(vs->bgRect->localScale().y, 1.5f);
}

}  // namespace
}  // namespace mirel
