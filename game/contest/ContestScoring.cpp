/*
 * Settles who wins a contest and turns the worn outfit into two scores and their heart values.
 * DecideOutcome runs first and only picks win or loss; PlayerScore later sums the worn categories,
 * draws the opponent's score around that sum according to the outcome, and splits both totals into
 * hearts. The overloads without parameters fetch the game's own tables and state and pass them on,
 * so the rules themselves work on whatever is handed in.
 */
#include "game/contest/ContestScoring.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/GameManager.h"
#include "game/data/CommonData.h"
#include "game/data/PlayerPrefsData.h"
#include "game/guide/GuideCtr.h"

#include <fmt/format.h>

#include <cmath>

namespace mirel {

void ContestScoring::DecideOutcome(const IntTable<WinLoseCount>& outcomes, int playCount, bool& playerWon) {
    const int rows = static_cast<int>(outcomes.size());
    // With 30 rows, contest 30 reads row 30, while contest 31 draws a key from 1 to 29 because the
    // upper bound of the integer Range is exclusive.
    const int key = playCount <= rows ? playCount : Random::Range(1, rows);
    const auto* row = outcomes.Find(key);
    if (!row || !*row) {
        Log::Error("er index of out");
        return;
    }
    playerWon = (*row)->result;
}

void ContestScoring::DecideOutcome() {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    DecideOutcome(CommonData::Instance()->dic_WinLose, PlayerPrefsData::PlayCount(), game->playerWon);
}

namespace {

template <typename Table>
float CategoryScore(const Table& table, BigEquipType category) {
    const auto* row = table.Find(static_cast<int>(category));
    if (!row || !*row) {
        Log::Error(fmt::format("ContestScoring: no category row {} for a worn item; it scores 0",
                               static_cast<int>(category)));
        return 0;
    }
    return (*row)->Score;
}

}  // namespace

float ContestScoring::ComputePlayerScore(const std::map<BigEquipType, GameItemBase*>& worn,
                                         const IntTable<DressUpEquipTypeData>& dressCategories,
                                         const IntTable<MakeUpEquipTypeData>& makeCategories, bool isGuide,
                                         int guideScore) {
    float score = 0;
    for (BigEquipType category : allDress)
        if (worn.contains(category)) score += CategoryScore(dressCategories, category);
    for (BigEquipType category : allMake)
        if (worn.contains(category)) score += CategoryScore(makeCategories, category);
    // The guide score replaces the sum instead of adding to it. The loops above still run, so a
    // missing category row is logged in the tutorial too.
    if (isGuide) score = static_cast<float>(guideScore);
    Log::Info(fmt::format("playerTotalScore {}", score));
    return score;
}

float ContestScoring::ComputeNpcScore(float playerTotalScore, bool playerWon) {
    // The integer Range leaves out 11, so the gap is 1 to 10 and never 0: a player score of 500
    // gives 490 to 499 on a win and 501 to 510 on a loss.
    const int k = Random::Range(1, 11);
    const float score = playerWon ? playerTotalScore - static_cast<float>(k) : playerTotalScore + static_cast<float>(k);
    Log::Info(fmt::format("npcTotalScore {}", score));
    return score;
}

std::string ContestScoring::StringFormat(float value) {
    // The sign is taken off before grouping and put back at the end, so that it is not counted as
    // a digit.
    const long long whole = std::llround(value);
    std::string digits = std::to_string(whole < 0 ? -whole : whole);
    // Works from the right so that earlier insertions don't shift later positions: "1234567"
    // becomes "1234,567" at i = 4, then "1,234,567" at i = 1. Stopping at 0 keeps "123" free of a
    // leading comma.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return whole < 0 ? "-" + digits : digits;
}

std::vector<float> ContestScoring::HeartValues(float total, const std::vector<int>& beishu, size_t points) {
    std::vector<float> values;
    if (points == 0) return values;
    // A total of 120 over six points gives a unit of 10, and multipliers 3, 1, 2, 3, 2, 1 give 30,
    // 10, 20, 30, 20, 10, which add up to 120 again. A point without a multiplier is worth 0.
    const float unit = total / static_cast<float>(2 * points);
    for (size_t i = 0; i < points; ++i) values.push_back(unit * static_cast<float>(i < beishu.size() ? beishu[i] : 0));
    return values;
}

ContestScores ContestScoring::PlayerScore(const std::map<BigEquipType, GameItemBase*>& worn,
                                          const IntTable<DressUpEquipTypeData>& dressCategories,
                                          const IntTable<MakeUpEquipTypeData>& makeCategories, bool isGuide,
                                          int guideScore, bool playerWon) {
    ContestScores s;
    s.playerTotalScore = ComputePlayerScore(worn, dressCategories, makeCategories, isGuide, guideScore);
    s.npcTotalScore = ComputeNpcScore(s.playerTotalScore, playerWon);
    s.beishu.assign(kHeartMultipliers.begin(), kHeartMultipliers.end());
    s.playerHearts = HeartValues(s.playerTotalScore, s.beishu, kHeartMultipliers.size());
    s.npcHearts = HeartValues(s.npcTotalScore, s.beishu, kHeartMultipliers.size());
    return s;
}

ContestScores ContestScoring::PlayerScore() {
    GameManager* game = GameManager::Instance();
    const CommonData* data = CommonData::Instance();
    static const std::map<BigEquipType, GameItemBase*> nothingWorn;
    return PlayerScore(game ? game->ThumbItemDic : nothingWorn, data->dic_DressUpEquipTypeData,
                       data->dic_MakeUpEquipTypeData, PlayerPrefsData::IsGuide(),
                       GuideCtr::Instance()->Guide_Player_Score(), game && game->playerWon);
}

}  // namespace mirel
