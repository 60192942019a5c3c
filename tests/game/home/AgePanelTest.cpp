/*
 * Walks the age gate as a player would, from the privacy notice to the two digit wheels and OK,
 * and checks the stored flag, the log and the tracked events. Helpers turn a wheel by tapping
 * shown cells or by dragging, and the panel's Shi and Ge then hold the tens and ones digits.
 * Events are read back from the tracking client's file, so the fixture starts analytics afresh
 * before a test. Wheels need time to settle before their digits are read.
 */
#include "game/home/AgePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/analytics/EventTrackingSDK.h"
#include "game/home/AgeItemScrollView.h"
#include "game/sdk/TrackingClient.h"
#include "tests/game/home/HomeFixture.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <vector>

namespace mirel {
namespace {

constexpr const char* kPanel = "CanvasRoot/CanvasEffect/AgePanel(Clone)";
constexpr float kCellSpan = 124;  // canvas units a digit along the wheel

class AgePanelTest : public testing::HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        // Both singletons are dropped first, so InitAnalytics sets up new ones for this test; it
        // must also leave the tracking client started, or no events could be read back.
        EventTrackingSDK::SetInstance(nullptr);
        TrackingClient::SetInstance(nullptr);
        EventTrackingSDK::Instance()->InitAnalytics();
        ASSERT_TRUE(TrackingClient::Instance()->started());
    }
    void TearDown() override {
        EventTrackingSDK::SetInstance(nullptr);
        TrackingClient::SetInstance(nullptr);
        HomeTest::TearDown();
    }

    // The cast keeps a null from Get, so the result is null if the panel did not open.
    AgePanel* Open() {
        PanelController::Instance()->Open(AgePanel::kPanelName);
        Seconds(0.2f);
        return static_cast<AgePanel*>(PanelController::Instance()->Get(AgePanel::kPanelName));
    }
    // The age question, reached as a player does: OK on the privacy notice.
    AgePanel* OpenAgeQuestion() {
        AgePanel* panel = Open();
        EXPECT_TRUE(Tap(std::string(kPanel) + "/Privacy/PrivacyOkButton"));
        Seconds(0.3f);
        return panel;
    }
    static std::string Wheel(bool tens) { return std::string(kPanel) + (tens ? "/Age/AgeSHIContent" : "/Age/AgeGEContent"); }

    // The path of the shown cell holding digit, or empty.
    static std::string CellOf(bool tens, int digit) {
        // A missing wheel skips the loop and gives the empty path. Inactive cells are passed over
        // because they may still hold a digit; a match at child 5 gives the wheel's path plus
        // "/#5".
        GameObject* wheel = TestDriver::Resolve(Wheel(tens));
        for (int i = 0; wheel && i < wheel->childCount(); ++i) {
            GameObject* c = wheel->GetChild(i);
            auto* cell = c->GetComponent<AgeItemScrollView>();
            if (cell && c->activeInHierarchy() && cell->message->text() == std::to_string(digit))
                return Wheel(tens) + "/#" + std::to_string(i);
        }
        return "";
    }
    // Taps the lowest shown digit on the way down the wheel until digit rests in the middle.
    void TapUntil(bool tens, int digit, int current) {
        // current must be the digit the wheel rests on. Steps are at most two digits because cells
        // further down may not be shown: from 0 to 7 the taps are 2, 4, 6 and 7. A failed ASSERT
        // leaves only this helper, and the calling test carries on.
        while (current != digit) {
            const int step = std::min(2, digit - current);
            const std::string cell = CellOf(tens, current + step);
            ASSERT_FALSE(cell.empty()) << "digit " << current + step << " is not shown";
            ASSERT_TRUE(Tap(cell));
            Seconds(0.1f);
            current += step;
        }
    }
    // Drags the wheel up by cells digits, as a flick of the finger would.
    void DragUp(bool tens, float cells) {
        // A negative count drags down. Three cells make 3 * 124 = 372 canvas units. There is no
        // wait afterwards, so the caller can still see the wheel moving.
        std::string error;
        ASSERT_TRUE(driver->Drag(Wheel(tens), {0, 0}, {0, cells * kCellSpan}, 0.4f, error)) << error;
    }
    bool OkEnabled(AgePanel* panel) {
        Image* image = panel->ageOkButton->gameObject()->GetComponent<Image>();
        EXPECT_EQ(image->grey(), !panel->ageOkButton->interactable()) << "the grey look follows the button";
        return panel->ageOkButton->interactable();
    }
    // Reads the whole file again on each call, one JSON object a line, and returns matches in the
    // order written. A file that can't be opened gives an empty list.
    std::vector<nlohmann::json> Events(const std::string& name) {
        std::vector<nlohmann::json> out;
        std::ifstream in(Scratch() / "data" / TrackingClient::kEventsFile);
        for (std::string line; std::getline(in, line);)
            if (auto j = nlohmann::json::parse(line); j["event"] == name) out.push_back(j);
        return out;
    }
};

TEST_F(AgePanelTest, ThePrivacyNoticeComesFirstAndItsLinkOpensThePolicyPage) {
    AgePanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->priPanel->activeSelf());
    EXPECT_FALSE(panel->agePanel->activeSelf());
    EXPECT_EQ(TextAt(std::string(kPanel) + "/Privacy/PrivacyTitleText"), "Your Privacy");
    EXPECT_EQ(TextAt(std::string(kPanel) + "/Privacy/BlueLine/PrivacyPolicyButton/Text"), "Privacy Policy");

    LogCapture log;
    ASSERT_TRUE(Tap(std::string(kPanel) + "/Privacy/BlueLine/PrivacyPolicyButton"));
    Seconds(0.3f);
    EXPECT_TRUE(log.Contains("OpenURL https://mirel.example/privacy"));
    // Following the link is not consent: the event is recorded once, by OK.
    EXPECT_TRUE(Events("mirel_privacy").empty());

    ASSERT_TRUE(Tap(std::string(kPanel) + "/Privacy/PrivacyOkButton"));
    Seconds(0.3f);
    EXPECT_FALSE(panel->priPanel->activeSelf());
    EXPECT_TRUE(panel->agePanel->activeSelf());
    EXPECT_EQ(Events("mirel_privacy").size(), 1u);
    EXPECT_EQ(TextAt(std::string(kPanel) + "/Age/TitleTxt"), "How old are you?");
    // Without this the first link's entry would satisfy the check on the second one.
    log.Clear();
    ASSERT_TRUE(Tap(std::string(kPanel) + "/Age/Blue/PrivacyPolicyButton"));
    Seconds(0.3f);
    EXPECT_TRUE(log.Contains("OpenURL https://mirel.example/privacy"));
}

TEST_F(AgePanelTest, AgeZeroKeepsOkGreyAndATapOnItDoesNothing) {
    AgePanel* panel = OpenAgeQuestion();
    EXPECT_EQ(TextAt(CellOf(true, 0)), "0");
    EXPECT_FALSE(OkEnabled(panel));
    // The tap itself must be delivered; the button is what ignores it.
    ASSERT_TRUE(Tap(std::string(kPanel) + "/Age/OkButton"));
    Seconds(0.3f);
    EXPECT_NE(PanelController::Instance()->Get(AgePanel::kPanelName), nullptr);
    EXPECT_FALSE(PlayerPrefsData::SelectAge());
    EXPECT_TRUE(Events("mirel_age").empty());
}

TEST_F(AgePanelTest, TheDigitsRestingInTheMiddleGiveTheAge) {
    struct Case {
        int tens, ones, age;
    };
    // Ones only, tens only, then both: 4 and 2 give 42. The panel is opened anew for each case,
    // with the wheels back at 0.
    for (Case c : {Case{0, 7, 7}, Case{1, 0, 10}, Case{4, 2, 42}}) {
        SCOPED_TRACE(c.age);
        AgePanel* panel = OpenAgeQuestion();
        TapUntil(true, c.tens, 0);
        TapUntil(false, c.ones, 0);
        EXPECT_EQ(panel->Shi, c.tens);
        EXPECT_EQ(panel->Ge, c.ones);
        EXPECT_TRUE(OkEnabled(panel));
        LogCapture log;
        ASSERT_TRUE(Tap(std::string(kPanel) + "/Age/OkButton"));
        Seconds(0.3f);
        EXPECT_EQ(PanelController::Instance()->Get(AgePanel::kPanelName), nullptr);
        EXPECT_TRUE(PlayerPrefsData::SelectAge());
        auto ages = Events("mirel_age");
        ASSERT_FALSE(ages.empty());
        // The file still holds the events of earlier cases, so the last one is this case's.
        EXPECT_EQ(ages.back()["properties"]["age"], c.age);
        EXPECT_TRUE(log.Contains("AgePanel: age " + std::to_string(c.age)));
        // Cleared so that the next case can't pass on the flag stored by this one.
        PlayerPrefsData::SetSelectAge(false);
    }
}

TEST_F(AgePanelTest, ADraggedWheelGreysOkUntilItRestsAndThenGivesTheDigitInTheMiddle) {
    AgePanel* panel = OpenAgeQuestion();
    // With the tens at 1 the age is already 10, so OK going grey below can only come from the ones
    // wheel moving.
    TapUntil(true, 1, 0);
    ASSERT_TRUE(OkEnabled(panel));

    DragUp(false, 3);  // let go; the wheel snaps to the nearest digit
    EXPECT_FALSE(OkEnabled(panel)) << "still moving";
    Seconds(0.3f);
    EXPECT_EQ(panel->Ge, 3);
    EXPECT_TRUE(OkEnabled(panel));

    // From 3 this lands at 3 - 3.4 = -0.4, which is closer to 0 than to the 9 below it.
    DragUp(false, -3.4f);  // down past 0 to the bottom of the loop and back: nearest is 0
    Seconds(0.3f);
    EXPECT_EQ(panel->Ge, 0);
    DragUp(false, -1.2f);  // the wheel loops: below 0 comes 9
    Seconds(0.3f);
    EXPECT_EQ(panel->Ge, 9);
    EXPECT_EQ(AgePanel::AgeOf(panel->Shi, panel->Ge), 19) << "the tens wheel kept its 1";
}

}  // namespace
}  // namespace mirel
