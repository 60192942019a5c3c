/*
 * Taps through the real settings panel and checks what each tap does to the saved preferences, the
 * On and Off labels and the sound channels. One fixture reaches the panel from the home screen,
 * the other from the dress-up panel; both hold a Mixer, so "is playing" is the mixer's own answer.
 * A test opens a screen, taps nodes by path, lets time pass for animations, then reads the
 * SoundManager and the panel's nodes.
 */
#include "game/home/SettingPanel.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "game/home/HomePanel.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundPath.h"
#include "tests/game/dressup/DressFixture.h"
#include "tests/game/home/HomeFixture.h"

#include <cstdlib>

namespace mirel {
namespace {

constexpr const char* kPanel = "CanvasRoot/Canvas/SettingPanel(Clone)";

// The panel is a prefab instance, so its node name carries "(Clone)"; the given path starts below
// its Content node.
std::string Part(const std::string& path) { return std::string(kPanel) + "/Content/" + path; }

// The shipped sounds on the real mixer (SDL's silent driver).
struct Mixer {
    // SDL picks its audio driver when audio starts, so the variable has to be set before
    // Audio::Open. The result is kept in ok because a gtest ASSERT cannot be used in a
    // constructor.
    Mixer() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ok = Audio::Open();
    }
    ~Mixer() { Audio::Close(); }
    bool ok = false;
};

class SettingPanelTest : public testing::HomeTest {
protected:
    // The home screen, and the settings opened from its button.
    void OpenFromHome() {
        PanelController::Instance()->Open(HomePanel::kPanelName);
        Seconds(0.6f);
        ASSERT_TRUE(Tap("CanvasRoot/Canvas/HomePanel(Clone)/SetButton"));
        Seconds(0.5f);  // the press animation and the pop-in
        ASSERT_NE(PanelController::Instance()->Get(SettingPanel::kPanelName), nullptr);
    }
    // As a fixture member it is built before SetUp and destroyed after TearDown, so the mixer is
    // open for as long as the game under test runs.
    Mixer mixer;
};

TEST_F(SettingPanelTest, TheSwitchesTurnTheMusicAndTheEffectsOffAndOnAtOnce) {
    ASSERT_TRUE(mixer.ok);
    OpenFromHome();
    SoundManager* sound = SoundManager::Instance();
    EXPECT_TRUE(sound->activeBGM->isPlaying());
    EXPECT_EQ(TextAt(Part("TitleTxt")), "Settings");
    EXPECT_EQ(TextAt(Part("Music/Text")), "Music");
    EXPECT_EQ(TextAt(Part("Sound/Text")), "Sound");
    EXPECT_TRUE(TestDriver::Resolve(Part("Music/background/On"))->activeSelf());
    EXPECT_FALSE(TestDriver::Resolve(Part("Music/background/Off"))->activeSelf());

    ASSERT_TRUE(Tap(Part("Music/background")));
    Seconds(0.2f);
    EXPECT_FALSE(PlayerPrefsData::Music());
    EXPECT_FALSE(sound->activeBGM->isPlaying());
    EXPECT_TRUE(TestDriver::Resolve(Part("Music/background/Off"))->activeSelf());
    EXPECT_EQ(TextAt(Part("Music/background/Off")), "Off");

    ASSERT_TRUE(Tap(Part("Sound/background")));
    EXPECT_FALSE(PlayerPrefsData::Sound());
    // A click still sounding would keep activeEffect playing and fail the check below although the
    // switch had worked.
    Seconds(1.0f);  // the click of the last tap has ended
    sound->PlayEffect(SoundPath::TOPUP);
    EXPECT_FALSE(sound->activeEffect->isPlaying());
    sound->PlayPK(SoundPath::PK);
    EXPECT_FALSE(sound->PK->isPlaying());

    ASSERT_TRUE(Tap(Part("Music/background")));
    EXPECT_TRUE(PlayerPrefsData::Music());
    EXPECT_TRUE(sound->activeBGM->isPlaying());
    EXPECT_EQ(sound->activeBGM->clip()->name(), SoundPath::BGM);

    ASSERT_TRUE(Tap(Part("CloseButton")));
    Seconds(0.3f);
    EXPECT_EQ(PanelController::Instance()->Get(SettingPanel::kPanelName), nullptr);
}

TEST_F(SettingPanelTest, TheLabelsFollowALanguageChange) {
    OpenFromHome();
    // The panel is already open and no time is advanced before the reads, so the labels have to
    // change during this call, the hidden Off label included.
    LanguageManager::Instance()->OnLoadMutiLanguage(MutiLanguageType::language_Chinese);
    EXPECT_EQ(TextAt(Part("TitleTxt")), "设置");
    EXPECT_EQ(TextAt(Part("Music/Text")), "音乐");
    EXPECT_EQ(TextAt(Part("Sound/background/On")), "开");
    EXPECT_EQ(TextAt(Part("Sound/background/Off")), "关");
}

class SettingFromDressTest : public testing::DressTest {
protected:
    Mixer mixer;
};

TEST_F(SettingFromDressTest, TheDressPanelsButtonOpensTheSettingsAndMusicOffStopsTheDressMusic) {
    ASSERT_TRUE(mixer.ok);
    Open();
    SoundManager* sound = SoundManager::Instance();
    // The scene decides which music the switch brings back: DressBGM here, activeBGM elsewhere. It
    // must be set before the taps below.
    GameManager::Instance()->gameScene = GameScene::Dresspanel;
    sound->PlayDressBGM(SoundPath::DRESSBGM);  // what the VS screen's music cue does
    ASSERT_TRUE(sound->DressBGM->isPlaying());

    std::string error;
    ASSERT_TRUE(driver->Tap("CanvasRoot/Canvas/DressPanel(Clone)/UI/Left/SettingButton", error)) << error;
    Seconds(0.5f);
    ASSERT_NE(PanelController::Instance()->Get(SettingPanel::kPanelName), nullptr);
    ASSERT_TRUE(driver->Tap(Part("Music/background"), error)) << error;
    EXPECT_FALSE(sound->DressBGM->isPlaying());
    ASSERT_TRUE(driver->Tap(Part("Music/background"), error)) << error;
    EXPECT_TRUE(sound->DressBGM->isPlaying());
    EXPECT_FALSE(sound->activeBGM->isPlaying()) << "the menu music stays off in the dress-up scene";
}

}  // namespace
}  // namespace mirel
