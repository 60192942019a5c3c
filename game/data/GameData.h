#pragma once
#include "game/framework/SingleTon.h"

#include <optional>

namespace mirel {

// The two ad counters, kept in memory after their first read; every write goes to the store too.
class GameData : public SingleTon<GameData> {
public:
    int IntsertAdsNum();  // "IntsertAdsNum", 0
    void SetIntsertAdsNum(int value);
    int StimulateAdsNum();  // "StimulateAdsNum", 0
    void SetStimulateAdsNum(int value);

private:
    std::optional<int> intsertAdsNum_;
    std::optional<int> stimulateAdsNum_;
};

}  // namespace mirel
