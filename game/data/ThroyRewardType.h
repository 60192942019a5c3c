#pragma once

namespace mirel {

// What a trophy-road point grants.
enum class ThroyRewardType { dressitem = 1, makeitem = 2, bigtype = 3, headitem = 4, city = 5, gameModel = 6, None = 10, RateReward = 20 };

const char* EnumMemberName(ThroyRewardType e);

}  // namespace mirel
