/*
 * Tests the sound bake from recipe text to WAV bytes: note parsing, rendering of loops and
 * one-shots, refused recipes, and the WAV header. Most recipes are written inline and go through a
 * temporary file, because recipes are loaded by path. The last test reads two shipped recipes
 * instead and checks that they can play on top of each other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tools/bake/common/BakeError.h"
#include "tools/bake/sound/SoundRecipe.h"
#include <unistd.h>

#include "tools/bake/sound/Synth.h"
#include "tools/bake/sound/WavWriter.h"

namespace mirel::bake {
namespace {

namespace fs = std::filesystem;

SoundRecipe FromText(const std::string& text) {
    // ctest runs each test in its own process, in parallel: one file per process.
    const fs::path path = fs::temp_directory_path() / ("mirel_synth_test_" + std::to_string(::getpid()) + ".json");
    std::ofstream(path) << text;
    auto recipe = SoundRecipe::Load(path);
    fs::remove(path);
    return recipe;
}

TEST(SoundRecipeTest, NotesPitchesChordsGlidesAndRests) {
    const auto pattern = SoundRecipe::ParseNotes("A4:0.5 r:1 C4+E4+G4:2 | C5>C6@0.5 Bb3:0.25 220hz", "t");
    ASSERT_EQ(pattern.notes.size(), 5u);
    EXPECT_DOUBLE_EQ(pattern.notes[0].hz[0], 440.0);
    EXPECT_DOUBLE_EQ(pattern.notes[0].beats, 0.5);
    EXPECT_DOUBLE_EQ(pattern.notes[1].beat, 1.5);  // after the rest
    EXPECT_EQ(pattern.notes[1].hz.size(), 3u);
    // C4 lies nine semitones below A4, so its pitch is 440 * 2^(-9/12) = 261.626 Hz.
    EXPECT_NEAR(pattern.notes[1].hz[0], 261.626, 0.001);
    // The chord starts at 1.5 and lasts 2 beats, so the next note starts at 3.5. The bar sign
    // between them takes no time.
    EXPECT_DOUBLE_EQ(pattern.notes[2].beat, 3.5);
    EXPECT_DOUBLE_EQ(pattern.notes[2].beats, 2);  // a length carries on until the next one
    EXPECT_NEAR(pattern.notes[2].glideToHz, 2 * pattern.notes[2].hz[0], 1e-9);
    EXPECT_DOUBLE_EQ(pattern.notes[2].velocity, 0.5);
    EXPECT_NEAR(pattern.notes[3].hz[0], 233.082, 0.001);
    EXPECT_DOUBLE_EQ(pattern.notes[4].hz[0], 220.0);
    // Bb3 starts at 5.5 and lasts 0.25, so the last note starts at 5.75; it names no length and
    // carries on the 0.25, which ends the pattern at 6.
    EXPECT_DOUBLE_EQ(pattern.beats, 5.75 + 0.25);

    // Each bad note follows a good one, so the message has to quote the faulty note itself and not
    // the whole text.
    for (const char* bad : {"H4", "C", "C4:x", "C4:-1", "C4+E4>G4", "12hz3"}) {
        try {
            SoundRecipe::ParseNotes(std::string("C4 ") + bad, "track 3");
            ADD_FAILURE() << "accepted " << bad;
        } catch (const BakeError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("track 3: note \"") + bad + "\""), std::string::npos)
                << e.what();
        }
    }
}

TEST(SynthTest, ALoopHasItsExactLengthAndNoSeam) {
    // A long release and an echo ring past the end: both must come back in at the start.
    const auto recipe = FromText(R"({"tempo": 120, "beats": 4, "loop": true, "sampleRate": 8000,
        "echo": {"delayBeats": 0.75, "feedback": 0.4, "mix": 0.3},
        "instruments": {"pad": {"wave": "saw", "voices": 3, "detune": 12, "release": 1.5, "lowpass": 1500}},
        "tracks": [{"instrument": "pad", "notes": "r:3 C4+G4:1"}]})");
    const auto samples = Synth::Render(recipe);
    // Four beats at 120 per minute last 2 seconds, which is 16000 samples at 8000 per second. The
    // ringing tail must not add to that.
    ASSERT_EQ(samples.size(), 2u * 8000u);
    // The largest step between neighbouring samples is the yardstick for the seam: going from the
    // last sample back to the first may jump no further than the wave does by itself.
    double largestStep = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, static_cast<double>(std::abs(samples[i] - samples[i - 1])));
    EXPECT_GT(std::abs(samples.front()), 0.01f) << "the tail did not wrap into the start";
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep + 1e-6);
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    // The recipe sets no peak volume, so this pins the default that Render scales to.
    EXPECT_NEAR(peak, 0.8f, 1e-4);
}

TEST(SynthTest, AOneShotEndsSilentAfterItsRelease) {
    const auto recipe = FromText(R"({"instruments": {"blip": {"wave": "square", "release": 0.2}},
        "tracks": [{"instrument": "blip", "notes": "C6:0.1 E6 G6"}]})");
    const auto samples = Synth::Render(recipe);
    // The three notes start at 0, 0.1 and 0.2. The sum is 0.2 + 0.09 + 0.2 + 0.02 = 0.51 seconds,
    // and it takes beats as seconds because the recipe names no tempo.
    EXPECT_NEAR(samples.size() / 22050.0, 0.2 + 0.1 * 0.9 + 0.2 + 0.02, 0.001);  // last start + held part + release
    EXPECT_EQ(samples.back(), 0.0f);
}

// Loading and rendering share one try block, since the cases fail at different stages: a gain of 0
// is a readable recipe and is refused only once the clip turns out silent.
TEST(SynthTest, BadRecipesNameTheKey) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {R"({"loop": true, "instruments": {"a": {}}, "tracks": [{"instrument": "a", "notes": "C4"}]})", "\"beats\""},
        {R"({"instruments": {"a": {"wave": "fuzz"}}, "tracks": []})", "instrument \"a\": key \"wave\""},
        {R"({"instruments": {"a": {}}, "tracks": [{"instrument": "b", "notes": "C4"}]})", "track 0: key \"instrument\""},
        {R"({"instruments": {"a": {"attack": -1}}, "tracks": [{"instrument": "a", "notes": "C4"}]})", "key \"attack\""},
        {R"({"instruments": {"a": {"gain": 0}}, "tracks": [{"instrument": "a", "notes": "C4"}]})", "silent"},
    };
    for (const auto& c : cases) {
        try {
            Synth::Render(FromText(c.text));
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const BakeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

TEST(WavWriterTest, HeaderDescribesSixteenBitMono) {
    // Three samples of two bytes make 6 data bytes after the 44 of the header. The sample 1.0 is
    // the second one, so its bytes are at 46 and 47.
    const std::string wav = WavWriter::Encode({0.0f, 1.0f, -1.0f}, 22050);
    ASSERT_EQ(wav.size(), 44u + 6u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(static_cast<unsigned char>(wav[40]), 6u);  // data bytes
    EXPECT_EQ(static_cast<unsigned char>(wav[46]), 0xffu);  // 32767, little-endian
    EXPECT_EQ(static_cast<unsigned char>(wav[47]), 0x7fu);
}

// The contest loop plays over the dress-up music from the submit on: it is a layer of it, so it
// has the music's tempo, its loop fits the music's a whole number of times to the sample (the
// mixer keeps loops in step by their sample counts), and it uses only the notes the music uses.
TEST(ShippedSoundTest, TheContestLoopIsALayerOfTheDressMusic) {
    const auto music = SoundRecipe::Load(fs::path(MIREL_SOUND_DIR) / "DressBGM.json");
    const auto layer = SoundRecipe::Load(fs::path(MIREL_SOUND_DIR) / "PK.json");
    ASSERT_TRUE(music.loop && layer.loop);
    EXPECT_EQ(layer.tempo, music.tempo);
    EXPECT_EQ(layer.sampleRate, music.sampleRate);
    EXPECT_EQ(std::fmod(music.beats, layer.beats), 0.0) << music.beats << " beats over " << layer.beats;
    const size_t musicSamples = Synth::Render(music).size(), layerSamples = Synth::Render(layer).size();
    // Tested apart from the beats, because a length in samples is a whole number: beats that
    // divide evenly can still give sample counts that do not.
    EXPECT_EQ(musicSamples % layerSamples, 0u) << musicSamples << " samples over " << layerSamples;

    // Reduces each pitch to its place in the octave, 0 to 11, so the same note in another octave
    // counts as equal: 440 Hz gives 69 and 220 Hz gives 57, and both become 9. Glide targets are
    // included because they are heard too. Adding 12 before the second remainder keeps very low
    // pitches, whose note number is negative, in range.
    auto pitchClasses = [](const SoundRecipe& r) {
        std::set<int> classes;
        for (const auto& track : r.tracks) {
            if (r.instruments.at(track.instrument).wave == Wave::Noise) continue;  // drums have no key
            for (const auto& note : track.notes) {
                std::vector<double> pitches = note.hz;
                if (note.glideToHz > 0) pitches.push_back(note.glideToHz);
                for (double hz : pitches) classes.insert(((static_cast<int>(std::lround(69 + 12 * std::log2(hz / 440))) % 12) + 12) % 12);
            }
        }
        return classes;
    };
    const std::set<int> musicNotes = pitchClasses(music);
    for (int pc : pitchClasses(layer)) EXPECT_TRUE(musicNotes.count(pc)) << "the layer's pitch class " << pc << " is not in the music";
}

}  // namespace
}  // namespace mirel::bake
