#pragma once
#include "game/data/TrophyRoad.h"

namespace mirel {

// Registering a row makes its item unlocks permanent: dress items go to the stored dress unlock
// list, makeup items to the makeup one, each id once; other kinds store nothing.
class RewardItemRegisterData {
public:
    explicit RewardItemRegisterData(const TrophyRoad& row);
};

}  // namespace mirel
