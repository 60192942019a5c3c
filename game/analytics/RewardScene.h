#pragma once

namespace mirel {

// Ad placements; the member names are what the ad service is told.
enum class RewardScene { dresspanelreward = 0 };
enum class InsertScene { dresspanelinsert = 0 };

inline const char* EnumMemberName(RewardScene e) { return e == RewardScene::dresspanelreward ? "dresspanelreward" : nullptr; }
inline const char* EnumMemberName(InsertScene e) { return e == InsertScene::dresspanelinsert ? "dresspanelinsert" : nullptr; }

}  // namespace mirel
