/*
 * Turns each saved setting into a named getter and setter over one shared PrefsStore, so keys,
 * defaults and bounds are fixed here and callers never spell a key. Nothing is held in this class:
 * a getter asks the store afresh and a setter writes straight through. Setters that announce a
 * change write first and broadcast second, so a listener that reads the value back gets the new
 * one. Counters are bounded as they are read, which protects later arithmetic from values edited
 * outside the game.
 */
#include "game/data/PlayerPrefsData.h"

#include "engine/core/Log.h"
#include "game/data/GameConst.h"
#include "game/data/CommonData.h"
#include "game/data/PrefsStore.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/framework/AudioSetting.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace mirel {
namespace {

PrefsStore& Store() { return *PrefsStore::Instance(); }

// Builds one key per member of a family: "GuideStepFlag" and "3" give "GuideStepFlag3". Changing a
// prefix or a category name orphans the values already saved under the old key.
std::string Keyed(std::string_view prefix, std::string_view name) {
    std::string key(prefix);
    key += name;
    return key;
}

// The avatar shown while the player has chosen none: the Global setting "profile".
int DefaultHeadImg() {
    const auto* row = CommonData::Instance()->GlobalTable.Find("profile");
    int value = 0;
    if (row) {
        const std::string& text = (*row)->paraml;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be the number: "12" returns 12, while "12a" stops at the "a" and
        // falls through to the error and 0. Empty text fails through ec.
        if (ec == std::errc() && end == text.data() + text.size()) return value;
    }
    Log::Error("The Global setting \"profile\" is missing or not an integer");
    return 0;
}

}  // namespace

bool PlayerPrefsData::Music() { return Store().GetBool("MUSIC", true); }

void PlayerPrefsData::SetMusic(bool value) {
    Store().SetBool("MUSIC", value);
    EventCenter::Broadcast(AudioSetting::MusicSetting, value);
}

bool PlayerPrefsData::Sound() { return Store().GetBool("SOUND", true); }

void PlayerPrefsData::SetSound(bool value) {
    Store().SetBool("SOUND", value);
    EventCenter::Broadcast(AudioSetting::SoundSetting, value);
}

int PlayerPrefsData::CurrentHeadImg() {
    // The default is worked out before the store is asked, so "profile" is looked up on each call,
    // even when the player has chosen. It is not written back, so a player without a choice
    // follows a changed setting.
    return Store().GetInt("CurrentHeadImg", DefaultHeadImg());
}

void PlayerPrefsData::SetCurrentHeadImg(int value) {
    Store().SetInt("CurrentHeadImg", value);
    EventCenter::Broadcast(GameEventType::SetCurrentHeadImg);
}

int PlayerPrefsData::TrophyCount() { return Store().GetIntIn("TrophyCount", 0, 0, GameConst::TrophyCountEnd); }

void PlayerPrefsData::SetTrophyCount(int value) {
    // Clamped on writing as well as on reading: -5 is stored as 0, so the value written here does
    // not set off the out-of-range warning later.
    Store().SetInt("TrophyCount", std::clamp(value, 0, GameConst::TrophyCountEnd));
    EventCenter::Broadcast(GameEventType::Trophy);
}

// The count starts at 1, not 0: a stored 0 reads as 1.
int PlayerPrefsData::PlayCount() { return Store().GetIntIn("PlayCount", 1, 1, GameConst::CountMax); }

void PlayerPrefsData::SetPlayCount(int value) {
    // Stored as given; the bounds are applied when PlayCount reads it back.
    Store().SetInt("PlayCount", value);
    EventCenter::Broadcast(GameEventType::PlayCount);
}

int PlayerPrefsData::GetRewardID() { return Store().GetIntIn("RewardID", 1, 1, GameConst::CountMax); }

void PlayerPrefsData::SetRewardID(int value) { Store().SetInt("RewardID", value); }

std::vector<int> PlayerPrefsData::GetDressNeedTrophyItemUnLock() { return Store().GetIntList("DressNeedTrophyItemUnLock"); }

// Adds one id to the list rather than replacing it: 5 and then 7 leave "5,7".
void PlayerPrefsData::SetDressNeedTrophyItemUnLock(int id) { Store().SetIntList("DressNeedTrophyItemUnLock", id); }

std::vector<int> PlayerPrefsData::GetMakeNeddTrophyItemUnLock() { return Store().GetIntList("MakeNeddTrophyItemUnLock"); }

void PlayerPrefsData::SetMakeNeddTrophyItemUnLock(int id) { Store().SetIntList("MakeNeddTrophyItemUnLock", id); }

bool PlayerPrefsData::HavedRate() { return Store().GetBool("HavedRate", false); }

void PlayerPrefsData::SetHavedRate(bool value) { Store().SetBool("HavedRate", value); }

// True until something stores false. Like the other bool getters, the first read also saves the
// default under the key.
bool PlayerPrefsData::IsGuide() { return Store().GetBool("IsGuide", true); }

void PlayerPrefsData::SetIsGuide(bool value) { Store().SetBool("IsGuide", value); }

bool PlayerPrefsData::IsGuideComplete() { return Store().GetBool("IsGuideComplete", false); }

void PlayerPrefsData::SetIsGuideComplete(bool value) { Store().SetBool("IsGuideComplete", value); }

bool PlayerPrefsData::GuideStepFlag(int step) { return Store().GetBool(Keyed("GuideStepFlag", std::to_string(step)), false); }

void PlayerPrefsData::SetGuideStepFlag(int step) { Store().SetBool(Keyed("GuideStepFlag", std::to_string(step)), true); }

bool PlayerPrefsData::GetRedMenuItem(std::string_view category) { return Store().GetBool(Keyed("RedMenuItem", category), false); }

void PlayerPrefsData::SetRedMenuItem(std::string_view category, bool value) {
    // "RedMenuItem" is itself the start of "RedMenuItemClick", so the two families stay apart only
    // while no category name begins with "Click".
    Store().SetBool(Keyed("RedMenuItem", category), value);
}

bool PlayerPrefsData::GetRedMenuItemClick(std::string_view category) {
    return Store().GetBool(Keyed("RedMenuItemClick", category), false);
}

void PlayerPrefsData::SetRedMenuItemClick(std::string_view category, bool value) {
    Store().SetBool(Keyed("RedMenuItemClick", category), value);
}

void PlayerPrefsData::AFChannel(bool organic) {
    // A missing flag reads as true, so the first call goes on. If it passes false, a later call
    // with true returns here and the stored source stays false.
    if (!Store().GetBool("AFFirstChannel", true)) return;
    Store().SetBool("IsAFOrganic", organic);
    // Cleared last: if the run ends between the two writes, the next call records the source again
    // instead of leaving it unset.
    Store().SetBool("AFFirstChannel", false);
}

// Reading this before AFChannel has run saves true, which does no harm to the record: AFChannel
// decides by its own flag, not by whether this key exists.
bool PlayerPrefsData::IsAFOrganic() { return Store().GetBool("IsAFOrganic", true); }

int PlayerPrefsData::EnterGameCount() { return Store().GetIntIn("EnterGameCount", 1, 1, GameConst::CountMax); }

void PlayerPrefsData::SetEnterGameCount(int value) { Store().SetInt("EnterGameCount", value); }

bool PlayerPrefsData::SelectAge() { return Store().GetBool("SelectAge", false); }

void PlayerPrefsData::SetSelectAge(bool value) { Store().SetBool("SelectAge", value); }

}  // namespace mirel
