#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/engine/core/CoreFixture.h"

#include "tests/support/WavFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace mirel {
namespace {

namespace fs = std::filesystem;
using testing::SceneTest;

constexpr float kDt = 1.0f / 60.0f;

// With no output open the sources run against the silent one: this is what a headless run
// without any driver sees, and the state must read the same as with sound.
class AudioSourceTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Audio::Close();
        source = GameObject::Create("Sound")->AddComponent<AudioSource>();
    }
    AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> half = std::make_shared<AudioClip>("Card", 0.5f);
    std::shared_ptr<AudioClip> second = std::make_shared<AudioClip>("Dialog", 1.0f);
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthOfTimeThenStops) {
    source->setClip(half);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Frames(29);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 29 * kDt, 1e-4);
    Frames(1);
    EXPECT_FALSE(source->isPlaying()) << "30 frames are the clip's 0.5 s";
    EXPECT_EQ(source->time(), 0.0f);

    source->Play();
    Frames(10);
    source->Play();
    EXPECT_EQ(source->time(), 0.0f) << "Play starts the clip over";
    Time::setTimeScale(0);
    Frames(30);
    EXPECT_FALSE(source->isPlaying()) << "sound keeps real time while the game is paused";
}

TEST_F(AudioSourceTest, ALoopingClipKeepsPlayingAndWrapsItsTime) {
    source->setLoop(true);
    source->setClip(second);
    source->Play();
    Frames(150);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-3);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, PauseHoldsTheClipWhereItIs) {
    source->setClip(half);
    source->Play();
    Frames(12);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Frames(60);
    EXPECT_NEAR(source->time(), 12 * kDt, 1e-4);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    Frames(17);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying()) << "the 18 frames left after the pause";
}

TEST_F(AudioSourceTest, OneShotsOverlapOnOneSourceBesideTheClip) {
    source->PlayOneShot(half, 0.6f);
    Frames(15);
    source->PlayOneShot(half, 0.6f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f) << "one-shots do not move the clip's time";
    Frames(15);
    EXPECT_TRUE(source->isPlaying()) << "the first ended, the second still sounds";
    Frames(15);
    EXPECT_FALSE(source->isPlaying());

    source->setClip(second);
    source->Play();
    source->PlayOneShot(half);
    source->PlayOneShot(nullptr);  // a clip that failed to load plays nothing
    Frames(45);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 45 * kDt, 1e-4);
    source->setClip(half);
    EXPECT_FALSE(source->isPlaying()) << "another clip stops the one playing";
}

TEST_F(AudioSourceTest, DisablingTheNodeStopsItsSound) {
    source->setClip(half);
    source->setLoop(true);
    source->Play();
    source->PlayOneShot(second);
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->gameObject()->SetActive(true);
    EXPECT_FALSE(source->isPlaying());
}

// The real mixer on SDL's silent driver, as in headless runs.
class MixerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "mirel-audio-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        const char* old = std::getenv("SDL_AUDIODRIVER");
        if (old) oldDriver_ = old;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        Scene::Active().Clear();
        Audio::Close();
        if (oldDriver_.empty()) unsetenv("SDL_AUDIODRIVER");
        else setenv("SDL_AUDIODRIVER", oldDriver_.c_str(), 1);
        fs::remove_all(dir_);
        SceneTest::TearDown();
    }
    fs::path dir_;
    std::string oldDriver_;
};

TEST_F(MixerTest, ClipsLoadFromFilesWithTheirNameAndLength) {
    testing::WriteWav(dir_ / "Card.wav", 0.25f);
    std::ofstream(dir_ / "Broken.wav") << "RIFF but nothing that follows";
    {
        LogCapture log;
        EXPECT_EQ(AudioClip::LoadFromFile(dir_ / "Card.wav"), nullptr) << "nothing decodes before Open";
        EXPECT_TRUE(log.Contains("Card.wav", LogLevel::Error));
    }
    ASSERT_TRUE(Audio::Open());
    EXPECT_FALSE(Audio::isAudible());

    auto clip = AudioClip::LoadFromFile(dir_ / "Card.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Card");
    EXPECT_NEAR(clip->length(), 0.25f, 0.002f);

    for (const char* bad : {"Missing.wav", "Broken.wav"}) {
        LogCapture log;
        EXPECT_EQ(AudioClip::LoadFromFile(dir_ / bad), nullptr);
        EXPECT_TRUE(log.Contains((dir_ / bad).string(), LogLevel::Error)) << bad;
    }
}

TEST_F(MixerTest, WithoutADeviceTheMixerRunsSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    ASSERT_TRUE(Audio::Open());
    EXPECT_FALSE(Audio::isAudible());
    EXPECT_TRUE(log.Contains("sound stays silent", LogLevel::Warning));
    testing::WriteWav(dir_ / "PK.wav", 0.1f);
    EXPECT_NE(AudioClip::LoadFromFile(dir_ / "PK.wav"), nullptr);
}

TEST_F(MixerTest, OneShotsMixOnTheirOwnChannelsAndStopTogether) {
    ASSERT_TRUE(Audio::Open());
    testing::WriteWav(dir_ / "Loop.wav", 2.0f);
    testing::WriteWav(dir_ / "Card.wav", 0.5f);
    auto* source = GameObject::Create("Sound")->AddComponent<AudioSource>();
    source->setClip(AudioClip::LoadFromFile(dir_ / "Loop.wav"));
    source->setLoop(true);
    source->Play();
    auto card = AudioClip::LoadFromFile(dir_ / "Card.wav");
    source->PlayOneShot(card, 0.6f);
    source->PlayOneShot(card, 0.6f);
    EXPECT_EQ(Audio::voicesPlaying(), 3);
    source->setVolume(0.5f);
    source->setMute(true);
    source->Pause();
    EXPECT_EQ(Audio::voicesPlaying(), 3) << "paused voices keep their channels";
    source->Stop();
    EXPECT_EQ(Audio::voicesPlaying(), 0);
}

TEST_F(MixerTest, ASourceNeverStopsASoundOnAChannelItGaveUp) {
    ASSERT_TRUE(Audio::Open());
    testing::WriteWav(dir_ / "Tick.wav", 0.02f);
    testing::WriteWav(dir_ / "Music.wav", 2.0f);
    auto* a = GameObject::Create("A")->AddComponent<AudioSource>();
    auto* b = GameObject::Create("B")->AddComponent<AudioSource>();
    a->PlayOneShot(AudioClip::LoadFromFile(dir_ / "Tick.wav"));
    // The device finishes the tick in real time while the game clock has not moved.
    for (int i = 0; i < 100 && Audio::voicesPlaying() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(Audio::voicesPlaying(), 0);
    b->setClip(AudioClip::LoadFromFile(dir_ / "Music.wav"));
    b->Play();  // takes the channel the tick had
    a->Stop();
    EXPECT_EQ(Audio::voicesPlaying(), 1);
    EXPECT_TRUE(b->isPlaying());
}

}  // namespace
}  // namespace mirel
