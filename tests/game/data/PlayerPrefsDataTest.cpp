/*
 * Pins down how the game's settings and counters behave on top of PlayerPrefs: their defaults,
 * which reads write back, which events the setters raise, and what happens to values that were
 * edited outside the game. The accessors go through PlayerPrefsData, GameData or PrefsStore, and
 * the tests look at the raw key in PlayerPrefs to see what was really stored. A recurring rule is
 * that a read corrects a bad value for its caller but leaves the stored one alone. GameData and
 * PrefsStore carry state between reads, so the order of setting a key and first reading it
 * matters.
 */
#include "DataFixture.h"

#include "game/data/GameConst.h"
#include "game/data/PlayerPrefsData.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/framework/AudioSetting.h"

#include <functional>
#include <limits>

namespace mirel {
namespace {

class PlayerPrefsDataTest : public testing::DataTest {
protected:
    // The base class goes first because it resets the singletons, which would drop the row added
    // here.
    void SetUp() override {
        DataTest::SetUp();
        auto profile = std::make_shared<GlobalJsonObject>();
        profile->stringID = "profile";
        // The number is stored as text and serves as the default head image, which is why
        // CurrentHeadImg is expected to read 3 below.
        profile->paraml = "3";
        CommonData::Instance()->GlobalTable.Add("profile", profile);
    }
};

// Counts the events the setters raise, and keeps the last bool carried.
struct Heard {
    int trophy = 0, playCount = 0, headImg = 0, music = 0, sound = 0;
    // Starts as true so that a false carried by an event is visible.
    bool last = true;
    void OnTrophy() { ++trophy; }
    void OnPlayCount() { ++playCount; }
    void OnHeadImg() { ++headImg; }
    void OnMusic(bool v) {
        ++music;
        last = v;
    }
    void OnSound(bool v) {
        ++sound;
        last = v;
    }

    // Registers the object's own address, so a Heard must stay where it was built until its
    // destructor runs.
    Heard() {
        EventCenter::AddListener(GameEventType::Trophy, this, &Heard::OnTrophy);
        EventCenter::AddListener(GameEventType::PlayCount, this, &Heard::OnPlayCount);
        EventCenter::AddListener(GameEventType::SetCurrentHeadImg, this, &Heard::OnHeadImg);
        EventCenter::AddListener(AudioSetting::MusicSetting, this, &Heard::OnMusic);
        EventCenter::AddListener(AudioSetting::SoundSetting, this, &Heard::OnSound);
    }
    // Mirrors the constructor pair by pair; a listener left behind would point at a dead stack
    // object.
    ~Heard() {
        EventCenter::RemoveListener(GameEventType::Trophy, this, &Heard::OnTrophy);
        EventCenter::RemoveListener(GameEventType::PlayCount, this, &Heard::OnPlayCount);
        EventCenter::RemoveListener(GameEventType::SetCurrentHeadImg, this, &Heard::OnHeadImg);
        EventCenter::RemoveListener(AudioSetting::MusicSetting, this, &Heard::OnMusic);
        EventCenter::RemoveListener(AudioSetting::SoundSetting, this, &Heard::OnSound);
    }
};

TEST_F(PlayerPrefsDataTest, EveryKeyHasItsDefaultAndOnlyBoolsAreWrittenOnRead) {
    struct Case {
        const char* key;
        // Bools, counts and list sizes are all turned into int, so one table can cover every kind
        // of key.
        std::function<int()> read;
        int expected;
        // True for the bool keys, whose first read stores the default. Counts and lists leave the
        // key absent.
        bool storedAfterRead;
    };
    const Case cases[] = {
        {"MUSIC", [] { return int(PlayerPrefsData::Music()); }, 1, true},
        {"SOUND", [] { return int(PlayerPrefsData::Sound()); }, 1, true},
        {"CurrentHeadImg", [] { return PlayerPrefsData::CurrentHeadImg(); }, 3, false},
        {"TrophyCount", [] { return PlayerPrefsData::TrophyCount(); }, 0, false},
        {"PlayCount", [] { return PlayerPrefsData::PlayCount(); }, 1, false},
        {"RewardID", [] { return PlayerPrefsData::GetRewardID(); }, 1, false},
        {"HavedRate", [] { return int(PlayerPrefsData::HavedRate()); }, 0, true},
        {"IsGuide", [] { return int(PlayerPrefsData::IsGuide()); }, 1, true},
        {"IsGuideComplete", [] { return int(PlayerPrefsData::IsGuideComplete()); }, 0, true},
        {"GuideStepFlag12", [] { return int(PlayerPrefsData::GuideStepFlag(12)); }, 0, true},
        {"RedMenuItemBag", [] { return int(PlayerPrefsData::GetRedMenuItem(BigEquipType::Bag)); }, 0, true},
        {"RedMenuItemClickEyeLash", [] { return int(PlayerPrefsData::GetRedMenuItemClick("EyeLash")); }, 0, true},
        {"IsAFOrganic", [] { return int(PlayerPrefsData::IsAFOrganic()); }, 1, true},
        {"EnterGameCount", [] { return PlayerPrefsData::EnterGameCount(); }, 1, false},
        {"SelectAge", [] { return int(PlayerPrefsData::SelectAge()); }, 0, true},
        {"IntsertAdsNum", [] { return GameData::Instance()->IntsertAdsNum(); }, 0, false},
        {"StimulateAdsNum", [] { return GameData::Instance()->StimulateAdsNum(); }, 0, false},
        {"DressNeedTrophyItemUnLock", [] { return int(PlayerPrefsData::GetDressNeedTrophyItemUnLock().size()); }, 0, false},
        {"MakeNeddTrophyItemUnLock", [] { return int(PlayerPrefsData::GetMakeNeddTrophyItemUnLock().size()); }, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_EQ(PlayerPrefs::HasKey(c.key), c.storedAfterRead);
        if (c.storedAfterRead) {
            // The fallback of -1 matches none of the expected values, so equality shows the value
            // was really stored.
            EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.expected);
        }
    }
}

TEST_F(PlayerPrefsDataTest, SettersStoreAndRaiseTheirEventOnce) {
    Heard heard;
    // Trophies are held between 0 and 432: 500 is stored as 432, -3 as 0, and 17 as it is. The
    // event is raised once in all three cases, even when the value was cut.
    for (auto [set, stored] : {std::pair{500, 432}, std::pair{-3, 0}, std::pair{17, 17}}) {
        int before = heard.trophy;
        PlayerPrefsData::SetTrophyCount(set);
        EXPECT_EQ(PlayerPrefsData::TrophyCount(), stored);
        EXPECT_EQ(heard.trophy, before + 1);
    }
    PlayerPrefsData::SetPlayCount(4);
    PlayerPrefsData::SetCurrentHeadImg(9);
    EXPECT_EQ(PlayerPrefsData::PlayCount(), 4);
    EXPECT_EQ(PlayerPrefsData::CurrentHeadImg(), 9);
    EXPECT_EQ(heard.playCount, 1);
    EXPECT_EQ(heard.headImg, 1);

    PlayerPrefsData::SetMusic(false);
    EXPECT_EQ(heard.music, 1);
    EXPECT_FALSE(heard.last);
    EXPECT_FALSE(PlayerPrefsData::Music());
    PlayerPrefsData::SetSound(false);
    // Two calls give two events, and the last one heard carries the final value.
    PlayerPrefsData::SetSound(true);
    EXPECT_EQ(heard.sound, 2);
    EXPECT_TRUE(heard.last);
    EXPECT_EQ(PlayerPrefs::GetInt("SOUND"), 1);

    // The step number becomes part of the key, so step 3 lives under "GuideStepFlag3" apart from
    // the other steps.
    PlayerPrefsData::SetGuideStepFlag(3);
    EXPECT_TRUE(PlayerPrefsData::GuideStepFlag(3));
    EXPECT_EQ(PlayerPrefs::GetInt("GuideStepFlag3"), 1);
    PlayerPrefsData::SetRedMenuItem(BigEquipType::Bag, true);
    EXPECT_EQ(PlayerPrefs::GetInt("RedMenuItemBag"), 1);
}

TEST_F(PlayerPrefsDataTest, UnlockListsAppendAsDecimalTextJoinedWithCommas) {
    PlayerPrefsData::SetDressNeedTrophyItemUnLock(7);
    // Adding an ID twice keeps both entries; the list does not remove duplicates.
    PlayerPrefsData::SetDressNeedTrophyItemUnLock(7);
    EXPECT_EQ(PlayerPrefs::GetString("DressNeedTrophyItemUnLock"), "7,7");
    EXPECT_EQ(PlayerPrefsData::GetDressNeedTrophyItemUnLock(), (std::vector<int>{7, 7}));
    // Order and sign survive the trip through text.
    for (int id : {12, 40, -7}) PlayerPrefsData::SetMakeNeddTrophyItemUnLock(id);
    EXPECT_EQ(PlayerPrefs::GetString("MakeNeddTrophyItemUnLock"), "12,40,-7");
    EXPECT_EQ(PlayerPrefsData::GetMakeNeddTrophyItemUnLock(), (std::vector<int>{12, 40, -7}));
}

TEST_F(PlayerPrefsDataTest, ValuesEditedFromOutsideReadAsDefaultsAndAreNotOverwritten) {
    PlayerPrefs::SetInt("IsGuide", 2);  // only exactly 1 is true
    EXPECT_FALSE(PlayerPrefsData::IsGuide());
    EXPECT_EQ(PlayerPrefs::GetInt("IsGuide"), 2);

    // The four texts hold a word, an empty element, a number too large for int and a leading
    // space. One bad element makes the whole list read as empty, not just that element.
    for (const char* broken : {"1,x,3", "4,,5", "9999999999", " 6"}) {
        SCOPED_TRACE(broken);
        PlayerPrefs::SetString("DressNeedTrophyItemUnLock", broken);
        LogCapture log;
        EXPECT_TRUE(PlayerPrefsData::GetDressNeedTrophyItemUnLock().empty());
        EXPECT_TRUE(log.Contains("\"DressNeedTrophyItemUnLock\"", LogLevel::Warning));
        // Appending to a list that cannot be read is refused with an error. Otherwise the broken
        // text would be replaced by "8" and its other entries lost.
        PlayerPrefsData::SetDressNeedTrophyItemUnLock(8);
        EXPECT_TRUE(log.Contains("\"DressNeedTrophyItemUnLock\"", LogLevel::Error));
        EXPECT_EQ(PlayerPrefs::GetString("DressNeedTrophyItemUnLock"), broken);
    }

    PlayerPrefs::SetInt("MakeNeddTrophyItemUnLock", 5);  // a list key holding an int
    EXPECT_TRUE(PlayerPrefsData::GetMakeNeddTrophyItemUnLock().empty());
    // The same refusal applies when the key holds another type: the int stays 5.
    PlayerPrefsData::SetMakeNeddTrophyItemUnLock(8);
    EXPECT_EQ(PlayerPrefs::GetInt("MakeNeddTrophyItemUnLock"), 5);

    PlayerPrefs::SetString("SOUND", "yes");  // a bool key holding text: the default, kept as it is
    EXPECT_TRUE(PlayerPrefsData::Sound());
    EXPECT_EQ(PlayerPrefs::GetString("SOUND"), "yes");
}

TEST_F(PlayerPrefsDataTest, TheInstallSourceIsRecordedOnlyOnce) {
    PlayerPrefsData::AFChannel(false);
    EXPECT_FALSE(PlayerPrefsData::IsAFOrganic());
    // The first call has already stored 0 under "AFFirstChannel", so this later answer changes
    // nothing.
    PlayerPrefsData::AFChannel(true);
    EXPECT_FALSE(PlayerPrefsData::IsAFOrganic());
    EXPECT_EQ(PlayerPrefs::GetInt("AFFirstChannel"), 0);
}

TEST_F(PlayerPrefsDataTest, AdCountersAreReadOnceAndWrittenThrough) {
    // Set before the first read, because GameData takes its copy then and does not look at the key
    // again.
    PlayerPrefs::SetInt("StimulateAdsNum", 5);
    GameData& g = *GameData::Instance();
    EXPECT_EQ(g.StimulateAdsNum(), 5);
    PlayerPrefs::SetInt("StimulateAdsNum", 50);  // later reads answer from the copy
    EXPECT_EQ(g.StimulateAdsNum(), 5);
    // The setter changes both the copy and the stored key, replacing the 50 written behind its
    // back.
    g.SetStimulateAdsNum(6);
    EXPECT_EQ(g.StimulateAdsNum(), 6);
    EXPECT_EQ(PlayerPrefs::GetInt("StimulateAdsNum"), 6);
    g.SetIntsertAdsNum(2);
    EXPECT_EQ(PlayerPrefs::GetInt("IntsertAdsNum"), 2);
}

TEST_F(PlayerPrefsDataTest, BigIntegersAreDecimalText) {
    PrefsStore& s = *PrefsStore::Instance();
    // The value is far beyond 32 bits, so the default is passed as text. Reading it does not
    // create the key.
    EXPECT_EQ(s.GetBigInt("Offline", "638400000000000000"), 638400000000000000);
    EXPECT_FALSE(s.HasKey("Offline"));
    s.SetBigInt("Offline", -9000000000000);
    EXPECT_EQ(PlayerPrefs::GetString("Offline"), "-9000000000000");
    EXPECT_EQ(s.GetBigInt("Offline", "0"), -9000000000000);
    // Text that only starts with a number is not read as 12: the default 4 is returned and the
    // stored text is left alone.
    PlayerPrefs::SetString("Offline", "12ab");
    EXPECT_EQ(s.GetBigInt("Offline", "4"), 4);
    EXPECT_EQ(PlayerPrefs::GetString("Offline"), "12ab");
}

TEST_F(PlayerPrefsDataTest, AStringReadStoresItsDefault) {
    PrefsStore& s = *PrefsStore::Instance();
    // A string read writes its default back, whereas the float read below leaves its key absent.
    EXPECT_EQ(s.GetString("Nick", "Mira"), "Mira");
    EXPECT_EQ(PlayerPrefs::GetString("Nick"), "Mira");
    EXPECT_FLOAT_EQ(s.GetFloat("Arpu", 0.0f), 0.0f);
    EXPECT_FALSE(s.HasKey("Arpu"));
}

TEST_F(PlayerPrefsDataTest, EditedCountsReadWithinWhatTheGameCanCountWithOneWarningPerKey) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    struct Case {
        const char* key;
        int stored;
        std::function<int()> read;
        int expected;
    };
    // Both ends are covered. Values too low come back as the counter's own minimum, 0 for trophies
    // and ads but 1 for plays and rewards; values too high come back as the GameConst limit.
    const Case cases[] = {
        {"TrophyCount", kMin, PlayerPrefsData::TrophyCount, 0},
        {"TrophyCount", 5000, PlayerPrefsData::TrophyCount, GameConst::TrophyCountEnd},
        {"PlayCount", kMax, PlayerPrefsData::PlayCount, GameConst::CountMax},
        {"PlayCount", -7, PlayerPrefsData::PlayCount, 1},
        {"EnterGameCount", kMax, PlayerPrefsData::EnterGameCount, GameConst::CountMax},
        {"RewardID", kMin, PlayerPrefsData::GetRewardID, 1},
        {"StimulateAdsNum", kMax, [] { return GameData::Instance()->StimulateAdsNum(); }, GameConst::CountMax},
        {"IntsertAdsNum", -1, [] { return GameData::Instance()->IntsertAdsNum(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.key << " = " << c.stored);
        // A key is warned about once, and "TrophyCount" and "PlayCount" appear twice in the table,
        // so the store is dropped to let the second row warn again.
        PrefsStore::SetInstance(nullptr);
        // GameData would otherwise go on answering from a counter it copied earlier.
        GameData::SetInstance(nullptr);
        PlayerPrefs::SetInt(c.key, c.stored);
        LogCapture log;
        EXPECT_EQ(c.read(), c.expected);
        // The second read has to give the same value without a second warning, which the count
        // below checks.
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(std::string("\"") + c.key + "\"", LogLevel::Warning));
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), c.stored) << "the stored value is left as it is";
    }
    // The counting the game does on them cannot overflow (the sanitizer build would stop here).
    PlayerPrefs::SetInt("EnterGameCount", kMax);
    // The read gives CountMax and not the stored maximum of int, so adding 1 stays in range, and
    // the value then reads as CountMax again.
    PlayerPrefsData::SetEnterGameCount(PlayerPrefsData::EnterGameCount() + 1);
    EXPECT_EQ(PlayerPrefsData::EnterGameCount(), GameConst::CountMax);
}

}  // namespace
}  // namespace mirel
