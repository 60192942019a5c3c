#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace mirel::bake {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Instrument {
    Wave wave = Wave::Sine;
    double duty = 0.5;                 // square only: the high part of a period
    std::vector<double> harmonics{1};  // amplitude of partial 1, 2, 3… (not for noise)
    int voices = 1;                    // detuned copies, for a fuller sound
    double detuneCents = 0;            // spread between the outermost copies
    double attack = 0.005, decay = 0.1, sustain = 0.8, release = 0.1;  // seconds, level
    double gain = 0.3;
    double legato = 0.9;               // share of the written length the note is held
    double lowpassHz = 0;              // 0: off
    double highpassHz = 0;             // 0: off
    double vibratoHz = 0, vibratoSemitones = 0;
    double dropSemitones = 0, dropTime = 0.05;  // the pitch starts this much higher and falls
};

// One note as written: start and length in beats; pitches in Hz (a chord has several).
struct NoteEvent {
    double beat = 0;
    double beats = 0;
    std::vector<double> hz;
    double glideToHz = 0;  // 0: no glide
    double velocity = 1;
};

// Notes as written in a track, and where the written line ends (its last note or rest).
struct NotePattern {
    std::vector<NoteEvent> notes;
    double beats = 0;
};

struct Track {
    std::string instrument;
    std::vector<NoteEvent> notes;
};

struct Echo {
    double delayBeats = 0;
    double feedback = 0;
    double mix = 0;
};

// A clip as written in content/sound/<clip>.json.
struct SoundRecipe {
    std::string name;
    int sampleRate = 22050;
    double tempo = 60;     // beats per minute; 60 makes a beat one second
    double beats = 0;      // length of a loop; 0 for a one-shot (its length follows the notes)
    bool loop = false;
    double volume = 0.8;   // peak level after mixing
    unsigned seed = 1;     // noise is seeded, so a bake always gives the same file
    Echo echo;
    std::map<std::string, Instrument> instruments;
    std::vector<Track> tracks;

    double SecondsPerBeat() const { return 60.0 / tempo; }
    // Throws BakeError naming the file and the key (and the note, for a bad note).
    static SoundRecipe Load(const std::filesystem::path& path);
    // "C4:1 E4+G4:0.5 r:1 C5>C6:2@0.5"; exposed for tests.
    static NotePattern ParseNotes(const std::string& text, const std::string& where);
};

}  // namespace mirel::bake
