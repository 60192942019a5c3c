#pragma once
#include "game/data/BigEquipType.h"
#include "game/data/DressUpEquipTypeData.h"
#include "game/data/GameItemBase.h"
#include "game/data/MakeUpEquipTypeData.h"
#include "game/data/OrderedMap.h"
#include "game/data/WinLoseCount.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace mirel {

// The scores of one contest, worked out when scoring starts.
struct ContestScores {
    float playerTotalScore = 0;
    float npcTotalScore = 0;
    std::vector<int> beishu;          // heart multipliers, one per heart point
    std::vector<float> playerHearts;  // what each of the player's hearts adds to her label
    std::vector<float> npcHearts;
};

// Who wins and by how much. The outcome is fixed by the contest's number before the player
// dresses; the look only sets the size of her score, and the opponent's is drawn just below it
// for a win and just above it for a loss, so there are no ties.
class ContestScoring {
public:
    // Dress categories, then makeup categories: the order scores are added in.
    static constexpr std::array allDress{BigEquipType::Dress,  BigEquipType::UpCoat,   BigEquipType::DownWaist,
                                         BigEquipType::Shoes,  BigEquipType::Bag,      BigEquipType::Acc,
                                         BigEquipType::NeckLace, BigEquipType::Earrings, BigEquipType::Glasses,
                                         BigEquipType::Tattoo};
    static constexpr std::array allMake{BigEquipType::Hair,    BigEquipType::Lip,       BigEquipType::Eyes,
                                        BigEquipType::Face,    BigEquipType::EyeLash,   BigEquipType::EyeShadow,
                                        BigEquipType::EyeBrow};
    // Six hearts a side: 3+1+2+3+2+1 = 12 halves, so they add up exactly to the side's score.
    static constexpr std::array<int, 6> kHeartMultipliers{3, 1, 2, 3, 2, 1};

    // Contest n takes outcome row n; past the table it takes a random row from 1 to N - 1 (the
    // last row never repeats). A missing row logs "er index of out" and leaves playerWon as it was.
    static void DecideOutcome(const IntTable<WinLoseCount>& outcomes, int playCount, bool& playerWon);
    // The same on the game's own table, play count and run state.
    static void DecideOutcome();

    // The sum of the Score of every category that has something worn, whichever item it is; a
    // fixed guideScore replaces it during the tutorial.
    static float ComputePlayerScore(const std::map<BigEquipType, GameItemBase*>& worn,
                                    const IntTable<DressUpEquipTypeData>& dressCategories,
                                    const IntTable<MakeUpEquipTypeData>& makeCategories, bool isGuide, int guideScore);
    // 1 to 10 (whole points) below the player's score when she wins, above it when she loses.
    static float ComputeNpcScore(float playerTotalScore, bool playerWon);
    // Both scores and the hearts' values, from the worn outfit, the tables and the outcome.
    static ContestScores PlayerScore(const std::map<BigEquipType, GameItemBase*>& worn,
                                     const IntTable<DressUpEquipTypeData>& dressCategories,
                                     const IntTable<MakeUpEquipTypeData>& makeCategories, bool isGuide,
                                     int guideScore, bool playerWon);
    // The same on GameManager's worn outfit and outcome, the category tables and the guide.
    static ContestScores PlayerScore();

    // A score label: whole points with grouped digits ("1,235").
    static std::string StringFormat(float value);

    // The value of each heart of a side with `points` heart points: total / (2 × points) × multiplier.
    static std::vector<float> HeartValues(float total, const std::vector<int>& beishu, size_t points);
};

}  // namespace mirel
