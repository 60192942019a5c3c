/*
 * Checks the contest rules that need no screen: who wins, what each side scores, how a score is
 * split into hearts and how it is printed. The tables are built in memory, so the expected numbers
 * follow from the rows written here and not from shipped data. Where a rule draws at random, the
 * test seeds the generator and repeats the draw often enough to see its whole range.
 */
#include "game/contest/ContestScoring.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace mirel {
namespace {

// Builds an outcome table from pairs of contest number and result. Rows keep the order of the
// list, which matters because the rule treats the last one differently.
IntTable<WinLoseCount> Outcomes(std::initializer_list<std::pair<int, bool>> rows) {
    IntTable<WinLoseCount> table;
    for (auto [key, result] : rows) {
        auto row = std::make_shared<WinLoseCount>();
        row->ID = key;
        row->result = result;
        table.Add(key, row);
    }
    return table;
}

TEST(ScoringOutcome, RowOneAndRowNAreTakenAsTheyStandThenOnlyRowsBeforeTheLast) {
    // Row N is the only loss: past the table it must never come back.
    const auto table = Outcomes({{1, true}, {2, false}, {3, true}, {4, false}, {5, false}});
    struct Case {
        int playCount;
        bool expected;
    };
    for (Case c : {Case{1, true}, Case{2, false}, Case{3, true}, Case{5, false}}) {
        // Starting from both values shows that the outcome is really written: a call that left won
        // alone would pass for only one of them.
        for (bool before : {false, true}) {
            bool won = before;
            ContestScoring::DecideOutcome(table, c.playCount, won);
            EXPECT_EQ(won, c.expected) << "contest " << c.playCount;
        }
    }
    // Only the last row loses here, so a single loss in the 600 draws below would mean that row
    // had been drawn.
    const auto lastIsOnlyLoss = Outcomes({{1, true}, {2, true}, {3, true}, {4, false}});
    Random::InitState(7);
    for (int playCount : {5, 6, 40}) {
        for (int draw = 0; draw < 200; ++draw) {
            bool won = false;
            ContestScoring::DecideOutcome(lastIsOnlyLoss, playCount, won);
            ASSERT_TRUE(won) << "contest " << playCount << " drew the last row";
        }
    }
    // ...and every row before it takes part.
    std::set<bool> seen;
    // Contest 6 is past the five rows, so it draws from rows 1 to 4, which hold two wins and two
    // losses. 200 draws that all agreed would mean part of that range is left out.
    for (int draw = 0; draw < 200; ++draw) {
        bool won = false;
        ContestScoring::DecideOutcome(table, 6, won);
        seen.insert(won);
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST(ScoringOutcome, AMissingRowIsLoggedAndKeepsThePreviousOutcome) {
    // The table has three rows, so contest 3 is looked up and not drawn, but no row has the key 3.
    const auto gap = Outcomes({{1, false}, {2, false}, {4, false}});
    for (bool before : {false, true}) {
        // A new capture for each pass, so the error of the first pass cannot satisfy the check in
        // the second.
        LogCapture log;
        bool won = before;
        ContestScoring::DecideOutcome(gap, 3, won);
        EXPECT_EQ(won, before);
        EXPECT_TRUE(log.Contains("er index of out", LogLevel::Error));
    }
}

// Gives one score to each of five categories, in the dress or the make-up table. The items are
// default-constructed and get no score of their own, so a total can come only from the categories
// they are worn in.
class ScoringScoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto [category, score] : {std::pair{BigEquipType::Dress, 12.0f}, {BigEquipType::Shoes, 7.5f},
                                       {BigEquipType::Bag, 4.0f}}) {
            auto row = std::make_shared<DressUpEquipTypeData>();
            row->Score = score;
            dress.Add(static_cast<int>(category), row);
        }
        for (auto [category, score] : {std::pair{BigEquipType::Hair, 9.0f}, {BigEquipType::Lip, 3.0f}}) {
            auto row = std::make_shared<MakeUpEquipTypeData>();
            row->Score = score;
            make.Add(static_cast<int>(category), row);
        }
    }
    // The 82 counts only when guide is set; otherwise the sum of the worn categories is returned.
    float Score(const std::map<BigEquipType, GameItemBase*>& worn, bool guide = false) const {
        return ContestScoring::ComputePlayerScore(worn, dress, make, guide, 82);
    }
    IntTable<DressUpEquipTypeData> dress;
    IntTable<MakeUpEquipTypeData> make;
    GameItemBase redDress, blueDress, boots, noneBag, bob, gloss;
};

TEST_F(ScoringScoreTest, CategoriesScoreNotItems) {
    const float a = Score({{BigEquipType::Dress, &redDress}, {BigEquipType::Shoes, &boots}, {BigEquipType::Lip, &gloss}});
    const float b = Score({{BigEquipType::Dress, &blueDress}, {BigEquipType::Shoes, &boots}, {BigEquipType::Lip, &gloss}});
    EXPECT_FLOAT_EQ(a, 12 + 7.5f + 3);
    EXPECT_FLOAT_EQ(a, b) << "which dress is worn does not matter";
    // A none item that is a real piece fills its category like any other.
    const float withBag = Score({{BigEquipType::Dress, &blueDress}, {BigEquipType::Shoes, &boots},
                                 {BigEquipType::Lip, &gloss}, {BigEquipType::Bag, &noneBag}});
    // 12 + 7.5 + 3 + 4 = 26.5 with the bag against 22.5 without it.
    EXPECT_FLOAT_EQ(withBag - b, 4.0f);
    EXPECT_FLOAT_EQ(Score({}), 0.0f);
}

TEST_F(ScoringScoreTest, TheTutorialScores82WhateverIsWorn) {
    EXPECT_FLOAT_EQ(Score({}, true), 82.0f);
    // The same outfit would score 12 + 9 = 21 outside the tutorial.
    EXPECT_FLOAT_EQ(Score({{BigEquipType::Dress, &redDress}, {BigEquipType::Hair, &bob}}, true), 82.0f);
}

TEST_F(ScoringScoreTest, OpponentIsOneToTenWholePointsBelowForAWinAboveForALossNeverEqual) {
    Random::InitState(3);
    for (bool won : {true, false}) {
        std::set<int> gaps;
        for (int i = 0; i < 500; ++i) {
            const float npc = ContestScoring::ComputeNpcScore(56.5f, won);
            // The gap is measured in the direction the outcome asks for, so an opponent on the
            // wrong side gives a negative gap and fails the lower bound.
            const float gap = won ? 56.5f - npc : npc - 56.5f;
            // Exact comparison works here: 56.5 and its sums with small whole numbers have exact
            // float values.
            ASSERT_EQ(gap, std::round(gap));
            ASSERT_GE(gap, 1.0f);
            ASSERT_LE(gap, 10.0f);
            gaps.insert(static_cast<int>(gap));
        }
        // With every gap a whole number from 1 to 10, ten different values mean that both ends of
        // the range are drawn too.
        EXPECT_EQ(gaps.size(), 10u) << (won ? "win" : "loss");
    }
}

TEST_F(ScoringScoreTest, SixHeartsASideAddUpToItsScore) {
    const auto s = ContestScoring::PlayerScore({{BigEquipType::Dress, &redDress}, {BigEquipType::Hair, &bob}}, dress,
                                               make, false, 82, false);
    EXPECT_FLOAT_EQ(s.playerTotalScore, 21.0f);
    EXPECT_GT(s.npcTotalScore, s.playerTotalScore);
    // The weights add up to 12, so one unit of the player's 21 points is 1.75 and the first heart,
    // of weight 3, carries 5.25.
    EXPECT_EQ(s.beishu, (std::vector<int>{3, 1, 2, 3, 2, 1}));
    ASSERT_EQ(s.playerHearts.size(), 6u);
    ASSERT_EQ(s.npcHearts.size(), 6u);
    float player = 0, npc = 0;
    for (float v : s.playerHearts) player += v;
    for (float v : s.npcHearts) npc += v;
    EXPECT_FLOAT_EQ(player, s.playerTotalScore);
    EXPECT_FLOAT_EQ(npc, s.npcTotalScore);
    EXPECT_FLOAT_EQ(s.playerHearts[0], 21.0f / 12 * 3);
}

TEST(ScoringLabel, WholePointsWithGroupedDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // 1234.5 must become 1,235: a half is rounded away from zero here, where rounding to even
    // would give 1,234. The negative case checks that the sign is not counted as a digit when
    // grouping.
    for (Case c : {Case{0, "0"}, Case{82, "82"}, Case{999.4f, "999"}, Case{1234.5f, "1,235"}, Case{1234567, "1,234,567"},
                   Case{-1500, "-1,500"}}) {
        EXPECT_EQ(ContestScoring::StringFormat(c.value), c.text) << c.value;
    }
}

}  // namespace
}  // namespace mirel
