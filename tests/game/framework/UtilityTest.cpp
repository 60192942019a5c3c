/*
 * Covers the general helpers: colour, number and list conversions, timers, double taps, rising
 * tips, the new-day and offline-time records, and the platform calls. The conversions need no
 * scene and run as plain tests, while the others use a fixture with a stepped clock, emptied pools
 * and preferences kept in a scratch location. Several helpers hold static state, such as the last
 * tap time, the pools and the language source, so tests reset what they rely on. Tests that depend
 * on stored values write them as raw strings, to show how each reader treats good and damaged
 * text.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/framework/Helper.h"
#include "game/framework/TIO_TimeManager.h"
#include "game/framework/Tools.h"
#include "game/framework/Utility.h"
#include "game/framework/Pool.h"
#include "game/framework/PoolManager.h"
#include "tests/game/GameFixture.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace mirel {
namespace {

struct HexCase {
    const char* text;
    // The alpha handed to the conversion, used only when the text has none of its own.
    uint8_t alpha;
    Color expected;
};

TEST(UtilityConversions, HexColoursReadRedGreenBlueAndAnOwnAlphaOnlyWithEightDigits) {
    // The prefix may be "#", "0x" or absent, and case does not matter. In the last row the digits
    // 80 give alpha 128 and the 7 passed in is ignored.
    const HexCase cases[] = {
        {"#FF8000", 255, Color::FromBytes(255, 128, 0, 255)},
        {"FF8000", 10, Color::FromBytes(255, 128, 0, 10)},
        {"0xFF800080", 255, Color::FromBytes(255, 128, 0, 128)},
        {"#ff800080", 7, Color::FromBytes(255, 128, 0, 128)},
    };
    for (const auto& c : cases) EXPECT_EQ(Utility::HexToColor(c.text, c.alpha), c.expected) << c.text;
    // The reverse always shown here has no prefix and writes alpha too: 10 becomes 0A.
    EXPECT_EQ(Utility::ColorToHex(Color::FromBytes(255, 128, 0, 10)), "FF80000A");

    LogCapture log;
    // A digit outside the hex range and a wrong number of digits both give white, with one error
    // logged for each.
    EXPECT_EQ(Utility::HexToColor("#GG8000", 255), Color::White());
    EXPECT_EQ(Utility::HexToColor("#FF80", 255), Color::White());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(UtilityConversions, NumbersGroupByThousandsAndTextReadsAsAFloatOrTheDefault) {
    // The minus sign is not counted as a digit: -999 gets no comma, while -1234 becomes -1,234.
    const std::pair<int64_t, const char*> grouped[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-1234, "-1,234"}, {-999, "-999"}};
    for (auto [n, text] : grouped) EXPECT_EQ(Utility::ChangeThousandsSeparator(n), text) << n;

    EXPECT_EQ(Utility::StringToFloat(1.5f, " 2.25 "), 2.25f);
    // One stray character rejects the whole text; the readable 2.25 in front of it is not used.
    // Surrounding blanks, as in the line above, are accepted.
    EXPECT_EQ(Utility::StringToFloat(1.5f, "2.25x"), 1.5f);
    EXPECT_EQ(Utility::StringToFloat(1.5f, ""), 1.5f);
}

TEST(UtilityConversions, ShuffleEmptiesItsInputIntoAPermutation) {
    std::vector<int> empty;
    EXPECT_TRUE(Utility::ShuffleList(empty).empty());
    std::vector<int> one{7};
    EXPECT_EQ(Utility::ShuffleList(one), std::vector<int>{7});
    EXPECT_TRUE(one.empty());
    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    auto shuffled = Utility::ShuffleList(many);
    EXPECT_TRUE(many.empty());
    // The order is random, so sorting is what lets the test check that each element came through
    // exactly once.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// --seed replays a run: the shuffle draws from the seeded source, not from the clock.
TEST(UtilityConversions, ShuffleFollowsTheSeed) {
    auto shuffleAfterSeed = [](uint32_t seed) {
        Random::InitState(seed);
        std::vector<int> list(40);
        for (int i = 0; i < 40; ++i) list[static_cast<size_t>(i)] = i;
        return Utility::ShuffleList(list);
    };
    const auto first = shuffleAfterSeed(11);
    EXPECT_EQ(shuffleAfterSeed(11), first);
    // With 40 elements, two seeds giving the same order by chance is practically impossible; a
    // short list could make this check fail now and then.
    EXPECT_NE(shuffleAfterSeed(12), first);
}

class UtilityTest : public testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PoolManager::pools().clear();
        // Preferences are opened in the scratch location so that stored keys stay apart from real
        // ones.
        ASSERT_TRUE(PlayerPrefs::Open(Scratch()));
    }
    void TearDown() override {
        PlayerPrefs::Close();
        Tools::SetLanguageSource(nullptr);
        PoolManager::pools().clear();
        GameTest::TearDown();
    }
};

TEST_F(UtilityTest, ATimerRunsOnGameTimeAndTicksOnRealTime) {
    Time::setTimeScale(0.5f);
    int ticks = 0, done = 0;
    // The timer's two seconds of game time take four real seconds at half speed, so it is
    // unfinished at 3.9 s and done at 4.1 s.
    Utility::TimerSpawn(0, 1, 2, 1.0f, [&] { ++ticks; }, [&] { ++done; });
    Seconds(3.9f);
    EXPECT_EQ(done, 0);
    // Each tick waits until slightly more than a second has gone by, so the third falls just after
    // 3 s and a fourth would need more than 4 s.
    EXPECT_EQ(ticks, 3) << "a tick each time more than a second of real time has passed";
    Seconds(0.2f);
    EXPECT_EQ(done, 1);

    int each = 0, end = 0;
    Tools::Instance()->RepeatInterval(3, 0.5f, [&] { ++each; }, [&] { ++end; });
    Seconds(2.9f);  // three loops of one real second each at half speed
    EXPECT_EQ(each, 2);
    EXPECT_EQ(end, 0);
    Seconds(0.2f);
    EXPECT_EQ(each, 3);
    EXPECT_EQ(end, 1);
}

TEST_F(UtilityTest, ADoubleTapIsASecondPressWithinThreeTenthsOfASecond) {
    // The last tap time is static, so it is set far into the past; otherwise the first press could
    // pair with one from another test.
    Utility::lastTapTime = -1e9f;
    auto pressAfter = [&](float seconds) {
        Seconds(seconds);
        Input::Press({10, 10});
        // The question is asked in the same frame as the press, because it is true only while that
        // press is new.
        bool doubled = Utility::TapClickDouble();
        Input::Release({10, 10});
        Frames(1);
        return doubled;
    };
    EXPECT_FALSE(pressAfter(1.0f));
    // The gap is 0.2 s plus the frame stepped after the previous release, still under 0.3 s. The
    // 0.5 s gap on the next line is too long.
    EXPECT_TRUE(pressAfter(0.2f));
    EXPECT_FALSE(pressAfter(0.5f));
    EXPECT_FALSE(Utility::TapClickDouble()) << "no press this frame";
}

TEST_F(UtilityTest, TwoTipsInQuickSuccessionRiseSideBySideAndGoBackToTheirPool) {
    UISystem::Get().CreateCanvasRoot(0);
    PanelController::Instance()->Init();
    Tools::SetLanguageSource([](int id) { return "text " + std::to_string(id); });
    Utility::Tip(1);
    Seconds(0.4f);
    Utility::Tip(2);
    GameObject* layer = TestDriver::Resolve("CanvasRoot/CanvasTips");
    ASSERT_EQ(layer->childCount(), 2);
    GameObject* first = layer->GetChild(0);
    GameObject* second = layer->GetChild(1);
    EXPECT_EQ(first->Find("Text")->GetComponent<Text>()->text(), "text 1");
    EXPECT_EQ(second->Find("Text")->GetComponent<Text>()->text(), "text 2");
    EXPECT_EQ(second->transform().anchoredPosition().y, -100);
    // The first tip is now 0.85 s old and has reached its height of 100, while the second is 0.45
    // s old and still rising from -100.
    Seconds(0.45f);
    EXPECT_EQ(first->transform().anchoredPosition().y, 100);
    EXPECT_LT(second->transform().anchoredPosition().y, 100) << "each rises on its own clock";

    // That makes 1.9 s for the first tip, past its 1.8 s, but only 1.5 s for the second, which
    // needs the further half second below.
    Seconds(1.05f);
    EXPECT_FALSE(first->activeSelf()) << "back in its pool after 1.8 s";
    EXPECT_TRUE(second->activeSelf());
    Seconds(0.5f);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(PoolManager::GetPool2(*Utility::tipTemplate)->inactive.size(), 2u);

    // Reused: shown at full alpha again although its last fade ended at 0.
    Utility::Tip(3);
    // The pool reuses the copy that was returned first, so the third tip is the same object as the
    // first.
    EXPECT_EQ(first->GetComponent<CanvasGroup>()->alpha(), 1);
    EXPECT_TRUE(first->activeSelf());
    Utility::DespawnTip();
    EXPECT_FALSE(first->activeSelf());
}

TEST_F(UtilityTest, ANewDayLastsUntilItIsMarked) {
    EXPECT_TRUE(Helper::IsNewDay("dailyGift"));
    EXPECT_TRUE(PlayerPrefs::HasKey("dailyGift")) << "yesterday was stored";
    // Asking does not mark the day: the first call stored yesterday, so the answer stays true
    // until SetNewDay.
    EXPECT_TRUE(Helper::IsNewDay("dailyGift"));
    Helper::SetNewDay("dailyGift");
    EXPECT_FALSE(Helper::IsNewDay("dailyGift"));

    PlayerPrefs::SetString("dailyGift", "2001-02-03 04:05:06");
    EXPECT_TRUE(Helper::IsNewDay("dailyGift"));

    LogCapture log;
    PlayerPrefs::SetString("dailyGift", "yesterday");
    // Text that cannot be read as a date counts as a new day.
    EXPECT_TRUE(Helper::IsNewDay("dailyGift"));
    EXPECT_TRUE(log.Contains("\"dailyGift\"", LogLevel::Error));
    EXPECT_EQ(PlayerPrefs::GetString("dailyGift"), "yesterday") << "a bad value is reported, not overwritten";
}

TEST_F(UtilityTest, OfflineTimeIsTheTimeSinceTheStoredMomentInTheAskedUnit) {
    using namespace std::chrono;
    // The extra five seconds keep the whole-number results clear of a boundary: 7205 s is cut down
    // to 2 hours and 120 minutes even if the test runs slowly.
    const auto twoHoursAgo = duration_cast<milliseconds>((system_clock::now() - hours(2) - seconds(5)).time_since_epoch());
    PlayerPrefs::SetString("offline", std::to_string(twoHoursAgo.count()));
    TIO_TimeManager* t = TIO_TimeManager::Instance();
    EXPECT_EQ(t->GetOfflineTimeToInt(TimeType::Hour, "offline"), 2);
    EXPECT_EQ(t->GetOfflineTimeToInt(TimeType::Minute, "offline"), 120);
    EXPECT_NEAR(t->GetOfflineTimeToDouble(TimeType::Second, "offline"), 7205, 2);

    // A key without a value gives zero time away and is stored at once, so later reads have a
    // starting moment.
    EXPECT_EQ(t->GetOfflineTimeToInt(TimeType::Second, "never"), 0);
    EXPECT_TRUE(PlayerPrefs::HasKey("never"));
    t->SetOfflineTime("offline");
    EXPECT_EQ(t->GetOfflineTimeToInt(TimeType::Second, "offline"), 0);
}

TEST_F(UtilityTest, AnEditedOfflineTimeReadsAsTheNearestOf1970AndNowWithOneWarning) {
    using namespace std::chrono;
    const double sinceEpoch = duration<double>(system_clock::now().time_since_epoch()).count();
    const auto inAnHour = duration_cast<milliseconds>((system_clock::now() + hours(1)).time_since_epoch());
    struct Case {
        std::string stored;
        double seconds;  // the time away it reads as
    };
    // Moments before 1970, including numbers too small for 64 bits, read as 1970 and give the
    // longest time away. Moments after now, including numbers too large, read as now and give
    // zero.
    const Case cases[] = {
        {"-9223372036854775808", sinceEpoch},
        {"-99999999999999999999999", sinceEpoch},
        {"-1", sinceEpoch},
        {"9223372036854775807", 0},
        {"99999999999999999999999", 0},
        {std::to_string(inAnHour.count()), 0},
    };
    TIO_TimeManager* t = TIO_TimeManager::Instance();
    for (const Case& c : cases) {
        // Each row has its own key, so the warning count of one row cannot be affected by another.
        const std::string key = "away" + c.stored;
        PlayerPrefs::SetString(key, c.stored);
        LogCapture log;
        EXPECT_NEAR(t->GetOfflineTimeToDouble(TimeType::Second, key), c.seconds, 5) << c.stored;
        EXPECT_NEAR(t->GetOfflineTimeToInt(TimeType::Second, key), c.seconds, 5) << c.stored;
        EXPECT_NEAR(t->GetOfflineTimeToInt(TimeType::Hour, key), c.seconds / 3600, 1) << c.stored;
        // The three reads above share a single warning, so a damaged value does not flood the log.
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.stored;
        EXPECT_TRUE(log.Contains("\"" + key + "\"", LogLevel::Warning)) << c.stored;
        EXPECT_EQ(PlayerPrefs::GetString(key), c.stored) << "the stored value is read, not rewritten";
    }
}

TEST_F(UtilityTest, PlatformCallsGoThroughThePlatformLayer) {
    // In headless mode the platform calls leave their request in the log, which is what the checks
    // below read.
    Application::SetHeadless(true);
    LogCapture log;
    Tools* tools = Tools::Instance();
    // The argument has no effect on the address opened; the logged one carries the game's own
    // package name.
    tools->OpenAppStore("ignored");
    tools->OpenURL("https://example.org/privacy");
    tools->ShareSprite("/tmp/look.png", "My look", "Vote for me");
    tools->ScanFile({"/tmp/look.png"});
    EXPECT_TRUE(log.Contains("OpenURL market://details?id=com.mirel.game"));
    EXPECT_TRUE(log.Contains("OpenURL https://example.org/privacy"));
    EXPECT_TRUE(log.Contains("share /tmp/look.png (title \"My look\", text \"Vote for me\""));
    EXPECT_TRUE(log.Contains("MediaScanner: scan /tmp/look.png"));
}

}  // namespace
}  // namespace mirel
