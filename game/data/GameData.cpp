/*
 * Serves two ad counters from memory, asking the store only while a counter is still unset. The
 * getters pass the store a range of 0 to CountMax, but the setters keep and store the value
 * exactly as given.
 */
#include "game/data/GameData.h"

#include "game/data/GameConst.h"
#include "game/data/PrefsStore.h"

namespace mirel {

int GameData::IntsertAdsNum() {
    if (!intsertAdsNum_) intsertAdsNum_ = PrefsStore::Instance()->GetIntIn("IntsertAdsNum", 0, 0, GameConst::CountMax);
    return *intsertAdsNum_;
}

void GameData::SetIntsertAdsNum(int value) {
    intsertAdsNum_ = value;
    PrefsStore::Instance()->SetInt("IntsertAdsNum", value);
}

int GameData::StimulateAdsNum() {
    if (!stimulateAdsNum_) stimulateAdsNum_ = PrefsStore::Instance()->GetIntIn("StimulateAdsNum", 0, 0, GameConst::CountMax);
    return *stimulateAdsNum_;
}

void GameData::SetStimulateAdsNum(int value) {
    stimulateAdsNum_ = value;
    PrefsStore::Instance()->SetInt("StimulateAdsNum", value);
}

}  // namespace mirel
