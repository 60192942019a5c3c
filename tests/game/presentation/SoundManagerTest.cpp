/*
 * Checks which sound channel plays what, when and how loud, as the music and sound preferences,
 * the scene and the Switch component change. The fixture writes short clips of known length, so
 * positions and endings can be worked out from the number of frames run, at 60 a second. Three
 * channels matter most: activeBGM for the menu music, DressBGM for the dress-up music and PK for
 * the contest loop over it; effects and card ticks are checked apart.
 */
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/GameManager.h"
#include "game/data/PlayerPrefsData.h"
#include "game/data/PrefsStore.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundPath.h"
#include "game/presentation/Switch.h"
#include "tests/game/GameFixture.h"
#include "tests/support/WavFile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>

namespace mirel {
namespace {

// The manager on the real mixer (SDL's silent driver), with clips written into a scratch sound
// folder and a fresh preference store.
class SoundTest : public testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(Audio::Open());
        for (auto [name, seconds] : {std::pair{"MenuBGM", 2.0f}, {"DressBGM", 2.0f}, {"PK", 1.0f}, {"Card", 0.5f},
                                     {"Clicked", 0.2f}})
            testing::WriteWav(Scratch() / "assets/Sound" / (std::string(name) + ".wav"), seconds);
        Resources::SetRoot((Scratch() / "assets").string());
        // The preferences are closed before the data path moves and the cached store is dropped
        // after it, so Music and Sound start from their defaults and not from an earlier test's
        // choice.
        PlayerPrefs::Close();
        Application::SetDataPath(Scratch() / "data");
        PrefsStore::SetInstance(nullptr);
        sound = SoundManager::Instance();
        Frames(1);
    }
    void TearDown() override {
        // The base goes first, so the game is taken down while the mixer is still open; Audio
        // closes last.
        GameTest::TearDown();
        PrefsStore::SetInstance(nullptr);
        PlayerPrefs::Close();
        Application::SetDataPath({});
        Audio::Close();
    }
    // Gives an empty name when no clip is set, so a comparison fails instead of dereferencing
    // null.
    std::string MusicName() const { return sound->activeBGM->clip() ? sound->activeBGM->clip()->name() : ""; }

    SoundManager* sound = nullptr;
};

TEST_F(SoundTest, TheMenuMusicAlreadyPlayingStartsAgainAtFullMusicVolume) {
    sound->PlayBGM(SoundPath::BGM, true);
    auto clip = sound->activeBGM->clip();
    ASSERT_NE(clip, nullptr);
    // Moves the clip half a second on, so the time of 0 below can only come from a restart; the
    // lowered volume does the same for the level.
    Frames(30);
    sound->activeBGM->setVolume(0.2f);
    sound->PlayBGM(SoundPath::BGM, true);
    EXPECT_EQ(sound->activeBGM->clip(), clip) << "no cross-fade";
    EXPECT_FLOAT_EQ(sound->activeBGM->volume(), 0.5f);
    EXPECT_EQ(sound->activeBGM->time(), 0.0f);
    EXPECT_TRUE(sound->activeBGM->isPlaying());
}

TEST_F(SoundTest, AnotherClipFadesTheMusicOutFirst) {
    sound->PlayBGM(SoundPath::BGM, true);
    Frames(10);
    sound->PlayBGM(SoundPath::DRESSBGM, false);
    // The fade lasts 0.1 s, which is 6 frames. After 3 the old clip is still on at a lower volume;
    // after 7 the new one plays at 0.5.
    Frames(3);
    EXPECT_EQ(MusicName(), "MenuBGM");
    EXPECT_LT(sound->activeBGM->volume(), 0.5f);
    EXPECT_GT(sound->activeBGM->volume(), 0.0f);
    Frames(4);  // 0.1 s has passed
    EXPECT_EQ(MusicName(), "DressBGM");
    EXPECT_FLOAT_EQ(sound->activeBGM->volume(), 0.5f);
    EXPECT_TRUE(sound->activeBGM->isPlaying());
    EXPECT_FALSE(sound->activeBGM->loop());
}

TEST_F(SoundTest, MusicOffIgnoresPlayBGM) {
    PlayerPrefsData::SetMusic(false);
    sound->PlayBGM(SoundPath::BGM, true);
    sound->PlayDressBGM(SoundPath::DRESSBGM);
    EXPECT_EQ(sound->activeBGM->clip(), nullptr);
    EXPECT_FALSE(sound->activeBGM->isPlaying());
    EXPECT_FALSE(sound->DressBGM->isPlaying());
}

TEST_F(SoundTest, TheMusicSwitchFollowsTheScene) {
    GameObject* node = GameObject::Create("MusicSwitch");
    GameObject* onTxt = GameObject::Create("On", node);
    GameObject* offTxt = GameObject::Create("Off", node);
    auto* sw = node->AddComponent<Switch>();
    sw->onTxt = onTxt;
    sw->offTxt = offTxt;
    // Set before the component's first frame, so that it starts out showing the Off state.
    PlayerPrefsData::SetMusic(false);
    Frames(1);
    // isOpened is true while the preference is off: the flag runs opposite to what its name
    // suggests.
    EXPECT_TRUE(sw->isOpened);
    EXPECT_TRUE(offTxt->activeSelf());
    EXPECT_FALSE(onTxt->activeSelf());

    PointerEventData tap;
    sw->OnPointerClick(tap);  // on, outside the dress-up scene
    EXPECT_TRUE(PlayerPrefsData::Music());
    EXPECT_TRUE(onTxt->activeSelf());
    EXPECT_EQ(MusicName(), "MenuBGM");
    EXPECT_TRUE(sound->activeBGM->isPlaying());
    EXPECT_TRUE(sound->activeBGM->loop());

    sw->OnPointerClick(tap);  // off: the menu music pauses, the dress music stops
    // Time for the volume to sink to 0. The clip stays set, so the channel is paused rather than
    // emptied.
    Frames(10);
    EXPECT_FALSE(sound->activeBGM->isPlaying());
    EXPECT_EQ(MusicName(), "MenuBGM");
    EXPECT_FLOAT_EQ(sound->activeBGM->volume(), 0.0f);

    GameManager::Instance()->gameScene = GameScene::Dresspanel;
    sw->OnPointerClick(tap);  // on, inside the dress-up scene
    EXPECT_TRUE(sound->DressBGM->isPlaying());
    EXPECT_EQ(sound->DressBGM->clip()->name(), "DressBGM");
    EXPECT_TRUE(sound->DressBGM->loop());
    Frames(10);
    EXPECT_FALSE(sound->activeBGM->isPlaying()) << "the paused menu music stays paused";

    sw->OnPointerClick(tap);
    EXPECT_FALSE(sound->DressBGM->isPlaying());
}

TEST_F(SoundTest, SoundOffLeavesTheContestLoopButSilencesEffects) {
    // Started while Sound is still on, because PlayPK starts nothing once it is off; turning it
    // off does not stop a loop already running.
    sound->PlayPK(SoundPath::PK);
    PlayerPrefsData::SetSound(false);
    // 90 frames are 1.5 s, longer than the 1 s clip, so it must have looped to be playing still.
    Frames(90);
    EXPECT_TRUE(sound->PK->isPlaying());
    sound->PlayEffect(SoundPath::CLICK);
    sound->PlaySound();
    EXPECT_FALSE(sound->activeEffect->isPlaying());
    EXPECT_EQ(sound->oneShotCount, 0);
    sound->StopPK();
    EXPECT_FALSE(sound->PK->isPlaying());
}

TEST_F(SoundTest, AtMostThreeCardTicksSoundAtOnce) {
    // Five requests in one frame leave three sounding; the other two are dropped, not queued, as
    // the count of 0 after 0.55 s shows.
    for (int i = 0; i < 5; ++i) sound->PlaySound();
    EXPECT_EQ(sound->oneShotCount, 3);
    Seconds(0.55f);  // the clip is 0.5 s long
    EXPECT_EQ(sound->oneShotCount, 0);
    sound->PlaySound();
    EXPECT_EQ(sound->oneShotCount, 1);
}

TEST_F(SoundTest, AMissingClipPlaysNothingAndSaysNothing) {
    LogCapture log;
    sound->PlayEffect("NoSuchClip");
    sound->PlayEffect("NoSuchClip");
    EXPECT_FALSE(sound->activeEffect->isPlaying());
    // The failed lookup is kept as a null entry under the full resource path, folder included. The
    // key is present, which tells "looked for and missing" from "not asked for yet".
    EXPECT_EQ(sound->clipCache.count("Sound/NoSuchClip"), 1u);
    EXPECT_EQ(sound->clipCache.at("Sound/NoSuchClip"), nullptr);
    EXPECT_TRUE(log.Entries().empty());
    sound->PlayEffect(SoundPath::CLICK);
    sound->PlayEffect(SoundPath::CLICK);
    EXPECT_TRUE(sound->activeEffect->isPlaying()) << "effects in one frame overlap";
}

// The contest loop is a layer of the dress-up music: it joins the music where the music is, and
// starts over with it when Music comes back on; without the music it starts from its beginning.
TEST_F(SoundTest, TheContestLoopJoinsTheDressMusicWhereItIs) {
    sound->PlayDressBGM(SoundPath::DRESSBGM);  // 2 s; the contest loop is 1 s
    Frames(100);
    sound->PlayPK(SoundPath::PK);
    EXPECT_TRUE(sound->PK->isPlaying());
    // 100 frames put the 2 s music at 1.667 s; taken modulo the 1 s loop, that is 0.667 s.
    EXPECT_NEAR(sound->PK->time(), 100.0f / 60.0f - 1.0f, 1e-3f);
    Frames(30);
    // At 130 frames, 2.167 s, both have wrapped to 0.167 s. They stay in step because the music's
    // length is a whole multiple of the loop's.
    EXPECT_NEAR(sound->PK->time(), std::fmod(sound->DressBGM->time(), 1.0f), 1e-3f);

    PlayerPrefsData::SetMusic(true);
    // Starts the music over and takes the running contest loop back to 0 with it; no frame runs
    // before the check, so the time is exact.
    sound->PlayDressBGM(SoundPath::DRESSBGM);  // Music switched back on
    EXPECT_EQ(sound->PK->time(), 0.0f);
    EXPECT_TRUE(sound->PK->isPlaying());

    sound->StopPK();
    // With the dress music stopped there is no position to join, so the next PlayPK begins at 0
    // even after 20 more frames.
    sound->StopDressBGM();
    Frames(20);
    sound->PlayPK(SoundPath::PK);
    EXPECT_EQ(sound->PK->time(), 0.0f);
    EXPECT_TRUE(sound->PK->loop());
}

}  // namespace
}  // namespace mirel
