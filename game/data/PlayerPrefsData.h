#pragma once
#include "game/data/BigEquipType.h"

#include <string_view>
#include <vector>

namespace mirel {

// Every value the game keeps between runs, by name, with its key, type and default. Setters write
// at once; those whose screens must refresh raise their event after writing.
class PlayerPrefsData {
public:
    static bool Music();               // "MUSIC", true
    static void SetMusic(bool value);  // raises AudioSetting::MusicSetting(value)
    static bool Sound();               // "SOUND", true
    static void SetSound(bool value);  // raises AudioSetting::SoundSetting(value)

    static int CurrentHeadImg();  // "CurrentHeadImg", the Global setting "profile"
    static void SetCurrentHeadImg(int value);  // raises GameEventType::SetCurrentHeadImg
    static int TrophyCount();                  // "TrophyCount", 0
    static void SetTrophyCount(int value);     // stored within 0 … GameConst::TrophyCountEnd; raises Trophy
    static int PlayCount();                    // "PlayCount", 1
    static void SetPlayCount(int value);       // raises GameEventType::PlayCount
    static int GetRewardID();                  // "RewardID", 1: the first trophy-road point not granted
    static void SetRewardID(int value);

    // Items unlocked by rewards: the stored lists only grow.
    static std::vector<int> GetDressNeedTrophyItemUnLock();  // "DressNeedTrophyItemUnLock"
    static void SetDressNeedTrophyItemUnLock(int id);
    static std::vector<int> GetMakeNeddTrophyItemUnLock();   // "MakeNeddTrophyItemUnLock"
    static void SetMakeNeddTrophyItemUnLock(int id);

    static bool HavedRate();  // "HavedRate", false
    static void SetHavedRate(bool value);
    static bool IsGuide();  // "IsGuide", true
    static void SetIsGuide(bool value);
    static bool IsGuideComplete();  // "IsGuideComplete", false
    static void SetIsGuideComplete(bool value);
    static bool GuideStepFlag(int step);     // "GuideStepFlag<step>", false
    static void SetGuideStepFlag(int step);  // always stores true

    // "RedMenuItem<category>" and "RedMenuItemClick<category>", false; category = member name.
    static bool GetRedMenuItem(std::string_view category);
    static void SetRedMenuItem(std::string_view category, bool value);
    static bool GetRedMenuItem(BigEquipType category) { return GetRedMenuItem(EnumMemberName(category)); }
    static void SetRedMenuItem(BigEquipType category, bool value) { SetRedMenuItem(EnumMemberName(category), value); }
    static bool GetRedMenuItemClick(std::string_view category);
    static void SetRedMenuItemClick(std::string_view category, bool value);
    static bool GetRedMenuItemClick(BigEquipType category) { return GetRedMenuItemClick(EnumMemberName(category)); }
    static void SetRedMenuItemClick(BigEquipType category, bool value) { SetRedMenuItemClick(EnumMemberName(category), value); }

    // The install source, recorded once: only the first call stores organic ("IsAFOrganic") and
    // clears "AFFirstChannel".
    static void AFChannel(bool organic);
    static bool IsAFOrganic();  // "IsAFOrganic", true

    static int EnterGameCount();  // "EnterGameCount", 1
    static void SetEnterGameCount(int value);
    static bool SelectAge();  // "SelectAge", false
    static void SetSelectAge(bool value);
};

}  // namespace mirel
