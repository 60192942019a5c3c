/*
 * Checks audio playback at three depths: a source's state with no output open, channel use in the
 * real mixer, and the samples that mixer puts out. The first group moves time with stepped frames,
 * so its results are exact frame counts. The mixer groups load generated WAV files from a
 * temporary folder, and there sound runs in real time whether or not frames are stepped. Audio is
 * shared by the whole process, so fixtures close it around their tests, and clips load from files
 * only after it has been opened.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/engine/core/CoreFixture.h"

#include "engine/audio/sdl/MixerOutput.h"
#include "tests/support/DiskRecording.h"
#include "tests/support/WavFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

namespace mirel {
namespace {

namespace fs = std::filesystem;
using testing::SceneTest;

// The same step that Frames uses by default, so n frames put a clip at n * kDt seconds.
constexpr float kDt = 1.0f / 60.0f;

// With no output open the sources run against the silent one: this is what a headless run
// without any driver sees, and the state must read the same as with sound.
class AudioSourceTest : public SceneTest {
protected:
    // Audio is closed before the source is made, so an output left open by an earlier test can't
    // take part.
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
    // 29 frames are 0.483 s of the 0.5 s clip, so it still plays; frame 30 reaches the end, where
    // time() goes back to 0 rather than staying at 0.5.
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
    // The steps still pass 1/60 s each at time scale 0, and 30 of them end the clip restarted
    // above, so a source must count unscaled time.
    Time::setTimeScale(0);
    Frames(30);
    EXPECT_FALSE(source->isPlaying()) << "sound keeps real time while the game is paused";
}

TEST_F(AudioSourceTest, ALoopingClipKeepsPlayingAndWrapsItsTime) {
    source->setLoop(true);
    source->setClip(second);
    source->Play();
    // 150 frames are 2.5 s, two full turns of the 1 s clip and a half, so the wrapped time is 0.5.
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
    // 12 of the clip's 30 frames are played before the pause. The 60 frames spent paused are
    // longer than the whole clip, so a source that went on counting would have ended.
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
    // The first one-shot covers frames 0 to 30 and the second 15 to 45. At frame 30 the second
    // alone keeps isPlaying() true, and at 45 nothing is left.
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
    // At 0.75 s the 0.5 s one-shot is over while the 1 s clip still runs. Neither the one-shot nor
    // the null clip may disturb the clip's own time.
    Frames(45);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 45 * kDt, 1e-4);
    source->setClip(half);
    EXPECT_FALSE(source->isPlaying()) << "another clip stops the one playing";
}

// Both kinds of sound are running when the node goes inactive: a looping clip, which would never
// end by itself, and a one-shot. Activating the node again must not bring either back.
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
        // mkdtemp replaces the X's in the buffer it is given, so the pattern has to be a writable
        // string, and it holds the real folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // The old driver is copied before setenv, which may invalidate the pointer from getenv.
        // The dummy driver must be chosen before a test calls Audio::Open.
        const char* old = std::getenv("SDL_AUDIODRIVER");
        if (old) oldDriver_ = old;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // The scene goes first, so sources are destroyed while the mixer still exists. The driver
    // variable and the folder follow once audio is closed.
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
        // Loading before Open gives null and an error naming the file. The scope ends this capture
        // before audio is opened.
        LogCapture log;
        EXPECT_EQ(AudioClip::LoadFromFile(dir_ / "Card.wav"), nullptr) << "nothing decodes before Open";
        EXPECT_TRUE(log.Contains("Card.wav", LogLevel::Error));
    }
    ASSERT_TRUE(Audio::Open());
    // The dummy driver opens without trouble but does not count as audible.
    EXPECT_FALSE(Audio::isAudible());

    auto clip = AudioClip::LoadFromFile(dir_ / "Card.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Card");
    EXPECT_NEAR(clip->length(), 0.25f, 0.002f);

    // A file that is absent and one whose header is cut short fail alike: a null clip and an error
    // with the full path. Each pass has its own capture, so one file's message can't satisfy the
    // check for the other.
    for (const char* bad : {"Missing.wav", "Broken.wav"}) {
        LogCapture log;
        EXPECT_EQ(AudioClip::LoadFromFile(dir_ / bad), nullptr);
        EXPECT_TRUE(log.Contains((dir_ / bad).string(), LogLevel::Error)) << bad;
    }
}

TEST_F(MixerTest, WithoutADeviceTheMixerRunsSilently) {
    // Replaces the dummy driver from SetUp with a name SDL does not know. Open still succeeds, and
    // clips must decode, so game code needs no separate path for a machine without sound.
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
    // One channel for the loop and one for each one-shot, though both use the same clip. No frame
    // is stepped, and the clips are long enough to be still sounding in real time.
    EXPECT_EQ(Audio::voicesPlaying(), 3);
    source->setVolume(0.5f);
    source->setMute(true);
    source->Pause();
    EXPECT_EQ(Audio::voicesPlaying(), 3) << "paused voices keep their channels";
    // Stop, unlike Pause, frees the channels of the clip and of the one-shots together.
    source->Stop();
    EXPECT_EQ(Audio::voicesPlaying(), 0);
}

TEST_F(MixerTest, ASourceNeverStopsASoundOnAChannelItGaveUp) {
    ASSERT_TRUE(Audio::Open());
    testing::WriteWav(dir_ / "Tick.wav", 0.02f);
    testing::WriteWav(dir_ / "Music.wav", 2.0f);
    auto* a = GameObject::Create("A")->AddComponent<AudioSource>();
    auto* b = GameObject::Create("B")->AddComponent<AudioSource>();
    // Source a is never stepped, so it gets no frame in which to notice that its 0.02 s tick is
    // over. The loop below waits at most about a second for the mixer to finish it.
    a->PlayOneShot(AudioClip::LoadFromFile(dir_ / "Tick.wav"));
    // The device finishes the tick in real time while the game clock has not moved.
    for (int i = 0; i < 100 && Audio::voicesPlaying() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(Audio::voicesPlaying(), 0);
    b->setClip(AudioClip::LoadFromFile(dir_ / "Music.wav"));
    b->Play();  // takes the channel the tick had
    // Must come after b has started: if a still acted on its old channel number, this would
    // silence b's music and the voice count would drop to 0.
    a->Stop();
    EXPECT_EQ(Audio::voicesPlaying(), 1);
    EXPECT_TRUE(b->isPlaying());
}

// The mixer's output as a sound card would get it, through SDL's disk audio driver.
class RecordedMixTest : public SceneTest {
protected:
    static constexpr int kRate = 44100;  // the mixer's own rate: the clips are not resampled

    void SetUp() override {
        SceneTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "mirel-mix-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        Scene::Active().Clear();
        Audio::Close();
        fs::remove_all(dir_);
        SceneTest::TearDown();
    }
    // A clip of `frames` silent samples with a pulse of `level` on its first four.
    std::shared_ptr<AudioClip> Pulse(const char* name, int frames, float level) {
        // At least four frames are needed, since the fill writes four samples whatever the length.
        // Audio must already be open, or the load returns null.
        std::vector<float> samples(static_cast<size_t>(frames), 0.0f);
        std::fill_n(samples.begin(), 4, level);
        testing::WriteWav(dir_ / name, samples, kRate);
        return AudioClip::LoadFromFile(dir_ / name);
    }
    AudioSource* Source(const char* name) { return GameObject::Create(name)->AddComponent<AudioSource>(); }
    fs::path dir_;
};

TEST_F(RecordedMixTest, ALoopStartedInStepLandsOnTheSamplesOfItsLeader) {
    testing::DiskRecording recording(dir_ / "steps.raw");
    ASSERT_TRUE(recording.open());
    // 22050 and 11025 frames. In step, every second layer pulse meets a leader pulse and the
    // others fall midway.
    constexpr int kLeader = kRate / 2, kLayer = kRate / 4;  // the layer's loop is half the leader's
    auto* music = Source("Music");
    music->setClip(Pulse("Music.wav", kLeader, 0.5f));
    music->setLoop(true);
    music->Play();
    // 0.37 s is about frame 16317, between the beats at 11025 and 22050. A layer that simply
    // started here at its own beginning would miss the leader's beats.
    recording.Wait(0.37);  // somewhere inside the leader's loop, off its beats
    auto* layer = Source("Layer");
    layer->setClip(Pulse("Layer.wav", kLayer, 0.25f));
    layer->PlayInStep(*music);
    recording.Wait(1.3);
    const std::vector<float>& mix = recording.Stop();

    // Where each pulse starts, by its level: the leader alone, both together, the layer alone.
    std::vector<int64_t> leader, both, alone;
    // Samples are interleaved in pairs, so i steps over whole frames and reads the first channel.
    // A pulse starts where the previous frame was quiet, which counts its four loud samples once;
    // frame 0 has no previous frame to look at.
    for (size_t i = 0; i + 1 < mix.size(); i += 2) {
        const float v = mix[i];
        const bool starts = i < 2 || mix[i - 2] < 0.1f;
        if (!starts || v < 0.1f) continue;
        const auto frame = static_cast<int64_t>(i / 2);
        // The sum tells who sounded: 0.5 is the leader, 0.5 + 0.25 = 0.75 both, 0.25 the layer.
        // Any other level fails the test, as two pulses that overlap wrongly would give.
        if (std::abs(v - 0.5f) < 0.02f) leader.push_back(frame);
        else if (std::abs(v - 0.75f) < 0.02f) both.push_back(frame);
        else if (std::abs(v - 0.25f) < 0.02f) alone.push_back(frame);
        else ADD_FAILURE() << "a pulse of " << v << " at frame " << frame;
    }
    ASSERT_FALSE(leader.empty());
    EXPECT_GE(both.size(), 2u) << "the layer's pulses fall on the leader's";
    EXPECT_GE(alone.size(), 2u);
    // The leader's first pulse is the origin, since the recording may begin with silence. Pulses
    // of both must lie whole multiples of 22050 from it, and the layer's own must leave a
    // remainder of exactly 11025, with no tolerance in samples.
    for (int64_t f : both) EXPECT_EQ((f - leader.front()) % kLeader, 0) << f;
    for (int64_t f : alone) EXPECT_EQ((f - leader.front()) % kLeader, kLayer) << "half way between the leader's: " << f;
}

// The name becomes part of the test's name, so it may hold no spaces or punctuation. The limited
// flag picks which set of checks runs.
struct LimitCase {
    const char* name;
    int voices;
    float level;
    bool limited;
};
class LimiterTest : public RecordedMixTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LimiterTest, LoudSumsStayUnderTheCeilingAndAQuietMixPassesUntouched) {
    testing::DiskRecording recording(dir_ / "limit.raw");
    ASSERT_TRUE(recording.open());
    std::vector<float> square(static_cast<size_t>(kRate / 4));
    // The sign flips every 50 samples, so each sample has the full level. Equal voices started
    // together then add up to voices * level, 3 * 0.8 = 2.4 for the loud case.
    for (size_t i = 0; i < square.size(); ++i) square[i] = (i / 50) % 2 ? -GetParam().level : GetParam().level;
    testing::WriteWav(dir_ / "Square.wav", square, kRate);
    auto clip = AudioClip::LoadFromFile(dir_ / "Square.wav");
    auto* source = Source("Effects");
    for (int v = 0; v < GetParam().voices; ++v) source->PlayOneShot(clip);
    recording.Wait(0.5);
    const MixStats stats = Audio::stats();
    recording.Stop();
    const auto levels = recording.levels();
    EXPECT_NEAR(stats.peakBeforeLimit, GetParam().voices * GetParam().level, 0.01f);
    EXPECT_EQ(levels.atFullScale, 0);
    if (GetParam().limited) {
        // The peak must be close to the ceiling as well as under it, so a limiter that merely
        // turned everything far down would fail.
        EXPECT_LE(levels.peak, MixerOutput::kCeiling + 1e-6f);
        EXPECT_GT(levels.peak, MixerOutput::kCeiling - 0.01f);
        EXPECT_GT(stats.limitedFrames, 0u);
    } else {
        // Comparing with the level of one voice works because the case that is not limited plays a
        // single voice.
        EXPECT_NEAR(levels.peak, GetParam().level, 1e-3f) << "the limiter stays out of a mix that needs none";
        EXPECT_EQ(stats.limitedFrames, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Mixes, LimiterTest,
                         ::testing::Values(LimitCase{"ThreeLoudVoices", 3, 0.8f, true},
                                           LimitCase{"OneQuietVoice", 1, 0.3f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirel
