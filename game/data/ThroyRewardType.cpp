/*
 * Gives the spelling of a reward kind as text with static lifetime, which the caller must not
 * free.
 */
#include "game/data/ThroyRewardType.h"

namespace mirel {

const char* EnumMemberName(ThroyRewardType e) {
    switch (e) {
        case ThroyRewardType::dressitem: return "dressitem";
        case ThroyRewardType::makeitem: return "makeitem";
        case ThroyRewardType::bigtype: return "bigtype";
        case ThroyRewardType::headitem: return "headitem";
        case ThroyRewardType::city: return "city";
        case ThroyRewardType::gameModel: return "gameModel";
        case ThroyRewardType::None: return "None";
        case ThroyRewardType::RateReward: return "RateReward";
    }
    // Reached by a number without an enumerator, such as 7, so callers must allow for null.
    return nullptr;
}

}  // namespace mirel
