#include "game/contest/TrophyResult.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace mirel {
namespace {

// Three countries opening at 0, 100 and 250 trophies; a road with rewards at 50 (item), 100 (a
// city), 120 (makeup item) and 431 (item), and plain points in between.
class GameOverTrophyTest : public ::testing::Test {
protected:
    void SetUp() override {
        int themeId = 100;
        for (auto [country, unlock] : {std::pair{0, 0}, {1, 100}, {2, 250}}) {
            for (int i = 0; i < 2; ++i) {
                auto theme = std::make_shared<ThemeData>();
                theme->ID = themeId++;
                theme->cityID = country;
                theme->unlock = unlock + i * 7;  // only the first row of a country counts
                countries.GetOrAdd(country).push_back(theme);
            }
        }
        int id = 1;
        for (auto [point, kind] : {std::pair{0, ThroyRewardType::None}, {30, ThroyRewardType::None},
                                   {50, ThroyRewardType::dressitem}, {100, ThroyRewardType::city},
                                   {110, ThroyRewardType::None}, {120, ThroyRewardType::makeitem},
                                   {431, ThroyRewardType::dressitem}}) {
            auto row = std::make_shared<TrophyRoad>();
            row->ID = id++;
            row->trophyRoadPoint = point;
            row->unlockPartType = kind;
            row->ZhuXianTu = "road" + std::to_string(point);
            road.Add(row->ID, row);
        }
    }
    TrophyResult::Countries countries;
    TrophyResult::Road road;
};

TEST_F(GameOverTrophyTest, TheGoalIsTheNextCountrysFirstThemeAndTheTopOfTheRoadInTheLast) {
    EXPECT_EQ(TrophyResult::Goal(0, countries), 100);
    EXPECT_EQ(TrophyResult::Goal(1, countries), 250);
    EXPECT_EQ(TrophyResult::Goal(2, countries), 432);
    const auto last = TrophyResult::Settle(428, 5, 2, countries, road, 1);
    EXPECT_EQ(last.goal, 432);
    EXPECT_EQ(last.ProgressText(last.before), "428/432");
    EXPECT_EQ(last.ProgressText(last.after), "432/432");
    EXPECT_EQ(last.ProgressText(500), "432/432");
}

TEST_F(GameOverTrophyTest, AWinAt430StoresTheTopShowsAFullBarAndNoTip) {
    const auto s = TrophyResult::Settle(430, 5, 2, countries, road, 6);
    EXPECT_EQ(s.after, 432);
    EXPECT_EQ(s.added, 2);
    EXPECT_FLOAT_EQ(s.fromFraction, 1.0f);
    EXPECT_FLOAT_EQ(s.toFraction, 1.0f);
    EXPECT_TRUE(s.rewardReached) << "the row at 431 is reached";
    EXPECT_FALSE(s.showTip) << "no tip at the top of the road";
}

TEST_F(GameOverTrophyTest, RewardScanFromTheFirstUngrantedRow) {
    struct Case {
        int before, trophies, rewardID;
        bool reached, tip;
        int tipPoint, after;
        float from, to;
    };
    const Case cases[] = {
        // a loss's 2 trophies reach the makeup item at 120; the bar goes from 118 to 120 of 250
        {118, 2, 4, true, true, 120, 120, 118 / 250.0f, 120 / 250.0f},
        // the city at 100 is reached but announced by its own screen
        {98, 2, 3, true, false, 100, 100, 0.98f, 1.0f},
        // nothing reached: the tip shows the road's first row
        {20, 5, 1, false, false, 0, 25, 0.2f, 0.25f},
        // rows before RewardID were granted already
        {60, 5, 3, false, false, 0, 65, 0.6f, 0.65f},
        // two rewards in one go: the tip shows the last; the fill stops full at the goal of 100
        {45, 80, 2, true, true, 120, 125, 0.45f, 1.0f},
    };
    for (const Case& c : cases) {
        const int country = c.before < 100 ? 0 : 1;
        const auto s = TrophyResult::Settle(c.before, c.trophies, country, countries, road, c.rewardID);
        SCOPED_TRACE(testing::Message() << c.before << " + " << c.trophies);
        EXPECT_EQ(s.after, c.after);
        EXPECT_EQ(s.rewardReached, c.reached);
        EXPECT_EQ(s.showTip, c.tip);
        ASSERT_TRUE(s.tipRow);
        EXPECT_EQ(s.tipRow->trophyRoadPoint, c.tipPoint);
        EXPECT_FLOAT_EQ(s.fromFraction, c.from);
        EXPECT_FLOAT_EQ(s.toFraction, c.to);
    }
}

TEST(GameOverGlobal, WholeNumberSettingsAndABadOneNamedInTheError) {
    StringTable<GlobalJsonObject> global;
    for (auto [key, value] : {std::pair{"winPoint", "5"}, {"losePoint", "2x"}}) {
        auto row = std::make_shared<GlobalJsonObject>();
        row->stringID = key;
        row->paraml = value;
        global.Add(key, row);
    }
    LogCapture log;
    EXPECT_EQ(TrophyResult::GlobalInt(global, "winPoint", 5), 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(TrophyResult::GlobalInt(global, "losePoint", 2), 2);
    EXPECT_TRUE(log.Contains("\"losePoint\" is \"2x\"", LogLevel::Error));
    EXPECT_EQ(TrophyResult::GlobalInt(global, "missing", 3), 3);
    EXPECT_TRUE(log.Contains("no setting \"missing\"", LogLevel::Error));
}

}  // namespace
}  // namespace mirel
