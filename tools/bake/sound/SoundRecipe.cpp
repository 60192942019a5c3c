/*
 * Turns a JSON recipe into range-checked settings, instruments and tracks of timed notes. Load
 * parses the instruments before the tracks, because a track may only name an instrument that is
 * already there. ParseNotes walks a track's text with a running beat, and Load then copies that
 * pattern once per repeat, shifted to its place in the clip. The `where` text passed down grows
 * from file to track to note, so an error names the exact spot.
 */
#include "tools/bake/sound/SoundRecipe.h"

#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tools/bake/common/BakeError.h"
#include "tools/bake/common/FileIo.h"

namespace mirel::bake {
namespace {

using Json = nlohmann::json;

// A missing key returns the fallback without a range check: an echo's delayBeats may be 0 when
// left out, though a written one must be at least 0.01. Both bounds are inclusive.
double Number(const Json& object, const char* key, double fallback, const std::string& where, double min,
              double max) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (!it->is_number()) throw BakeError(where + ": key \"" + key + "\" must be a number");
    double value = it->get<double>();
    if (!(value >= min && value <= max))
        throw BakeError(where + ": key \"" + key + "\" must be from " + std::to_string(min) + " to " +
                        std::to_string(max));
    return value;
}

Wave ParseWave(const std::string& name, const std::string& where) {
    if (name == "sine") return Wave::Sine;
    if (name == "triangle") return Wave::Triangle;
    if (name == "square") return Wave::Square;
    if (name == "saw") return Wave::Saw;
    if (name == "noise") return Wave::Noise;
    throw BakeError(where + ": key \"wave\": unknown wave \"" + name + "\" (sine, triangle, square, saw, noise)");
}

Instrument ParseInstrument(const Json& j, const std::string& where) {
    if (!j.is_object()) throw BakeError(where + ": must be an object");
    Instrument in;
    if (j.contains("wave")) {
        if (!j["wave"].is_string()) throw BakeError(where + ": key \"wave\" must be a string");
        in.wave = ParseWave(j["wave"].get<std::string>(), where);
    }
    in.duty = Number(j, "duty", in.duty, where, 0.05, 0.95);
    if (j.contains("harmonics")) {
        const auto& h = j["harmonics"];
        if (!h.is_array() || h.empty()) throw BakeError(where + ": key \"harmonics\" must be a list of numbers");
        // Drops the default single partial, or the written list would be added after it. [1, 0.5]
        // then means partial 1 at 1 and partial 2 at 0.5.
        in.harmonics.clear();
        for (const auto& a : h) {
            if (!a.is_number()) throw BakeError(where + ": key \"harmonics\" must be a list of numbers");
            in.harmonics.push_back(a.get<double>());
        }
    }
    // The cast cuts fractions, so 2.7 gives 2 voices.
    in.voices = static_cast<int>(Number(j, "voices", in.voices, where, 1, 8));
    in.detuneCents = Number(j, "detune", in.detuneCents, where, 0, 100);
    // Attack, decay and release stay above zero because the synth's envelope divides by them.
    in.attack = Number(j, "attack", in.attack, where, 0.001, 10);
    in.decay = Number(j, "decay", in.decay, where, 0.001, 10);
    in.sustain = Number(j, "sustain", in.sustain, where, 0, 1);
    in.release = Number(j, "release", in.release, where, 0.001, 10);
    in.gain = Number(j, "gain", in.gain, where, 0, 4);
    // Above 1 a note sounds on into the next one. The lower bound keeps the held time above zero,
    // which a glide divides by.
    in.legato = Number(j, "legato", in.legato, where, 0.05, 4);
    in.lowpassHz = Number(j, "lowpass", in.lowpassHz, where, 0, 20000);
    in.highpassHz = Number(j, "highpass", in.highpassHz, where, 0, 20000);
    in.vibratoHz = Number(j, "vibratoHz", in.vibratoHz, where, 0, 30);
    in.vibratoSemitones = Number(j, "vibrato", in.vibratoSemitones, where, 0, 12);
    in.dropSemitones = Number(j, "drop", in.dropSemitones, where, 0, 60);
    in.dropTime = Number(j, "dropTime", in.dropTime, where, 0.001, 5);
    return in;
}

// "C4", "F#3", "Bb5", "440hz".
double ParsePitch(const std::string& text, const std::string& where) {
    auto bad = [&] { return BakeError(where + ": \"" + text + "\" is not a pitch (C4, F#3, Bb5 or 440hz)"); };
    if (text.size() > 2 && text.substr(text.size() - 2) == "hz") {
        try {
            size_t used = 0;
            double hz = std::stod(text, &used);
            // The number must end exactly where "hz" begins, so "440xhz" is refused.
            if (used != text.size() - 2 || hz <= 0 || hz > 20000) throw bad();
            return hz;
        } catch (const std::logic_error&) {
            throw bad();
        }
    }
    // Semitones above C, because the octave number changes at C and not at A. The table starts at
    // A only to be indexed by letter.
    static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.empty()) throw bad();
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'A' || letter > 'G') throw bad();
    int semitone = semis[letter - 'A'];
    // Accidentals add up and may leave the octave: "F##4" is 7 semitones above C4, and "Cb4" is
    // -1, the same pitch as B3.
    size_t at = 1;
    while (at < text.size() && (text[at] == '#' || text[at] == 'b')) semitone += text[at++] == '#' ? 1 : -1;
    if (at >= text.size()) throw bad();
    int octave = 0;
    try {
        size_t used = 0;
        octave = std::stoi(text.substr(at), &used);
        if (used != text.size() - at || octave < 0 || octave > 9) throw bad();
    } catch (const std::logic_error&) {
        throw bad();
    }
    // C4 gives 5 * 12 + 0 = 60 and A4 gives 69, the reference at 440 Hz. C4 is nine semitones
    // lower, about 261.6 Hz.
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Unreadable text, trailing characters and values outside the open range 0 to 1000 all end at the
// one throw below.
double ParsePositive(const std::string& text, const std::string& what, const std::string& where) {
    try {
        size_t used = 0;
        double value = std::stod(text, &used);
        if (used == text.size() && value > 0 && value < 1000) return value;
    } catch (const std::logic_error&) {
    }
    throw BakeError(where + ": bad " + what + " \"" + text + "\"");
}

}  // namespace

NotePattern SoundRecipe::ParseNotes(const std::string& text, const std::string& where) {
    NotePattern pattern;
    std::istringstream in(text);
    std::string token;
    // The length lives outside the loop and carries over until changed, so "C4:0.5 D4 E4" is three
    // half beats. Velocity goes back to 1 at each token.
    double beat = 0, length = 1;
    while (in >> token) {
        if (token == "|") continue;
        const std::string note = where + ": note \"" + token + "\"";
        double velocity = 1;
        if (auto at = token.find('@'); at != std::string::npos) {
            velocity = ParsePositive(token.substr(at + 1), "velocity", note);
            token.resize(at);
        }
        if (auto colon = token.find(':'); colon != std::string::npos) {
            length = ParsePositive(token.substr(colon + 1), "length", note);
            token.resize(colon);
        }
        // A rest adds no event but still moves the beat, and its length carries over to the next
        // token.
        if (token != "r") {
            NoteEvent event;
            event.beat = beat;
            event.beats = length;
            event.velocity = velocity;
            std::string pitches = token;
            if (auto glide = pitches.find('>'); glide != std::string::npos) {
                event.glideToHz = ParsePitch(pitches.substr(glide + 1), note);
                pitches.resize(glide);
            }
            std::istringstream chord(pitches);
            // An empty piece, as in "C4++E4", reaches ParsePitch and throws.
            for (std::string pitch; std::getline(chord, pitch, '+');) event.hz.push_back(ParsePitch(pitch, note));
            if (event.hz.empty()) throw BakeError(note + ": no pitch");
            // The synth bends a note by the ratio of the target to its first pitch, which fits
            // only a single pitch.
            if (event.glideToHz > 0 && event.hz.size() > 1) throw BakeError(note + ": a chord cannot glide");
            pattern.notes.push_back(std::move(event));
        }
        beat += length;
    }
    // Includes a closing rest, so repeats keep the written gap.
    pattern.beats = beat;
    return pattern;
}

SoundRecipe SoundRecipe::Load(const std::filesystem::path& path) {
    const std::string file = path.string();
    Json j;
    try {
        j = Json::parse(ReadFile(path));
    } catch (const Json::exception& e) {
        throw BakeError(file + ": not valid JSON: " + e.what());
    }
    if (!j.is_object()) throw BakeError(file + ": must be a JSON object");
    SoundRecipe r;
    r.name = path.stem().string();
    r.sampleRate = static_cast<int>(Number(j, "sampleRate", r.sampleRate, file, 8000, 48000));
    r.tempo = Number(j, "tempo", r.tempo, file, 20, 400);
    // For a one-shot this is a minimum length, since the synth extends it to fit the notes. A loop
    // uses it as is.
    r.beats = Number(j, "beats", 0, file, 0, 4096);
    r.loop = j.value("loop", false);
    if (r.loop && r.beats <= 0) throw BakeError(file + ": key \"beats\": a loop needs its length in beats");
    r.volume = Number(j, "volume", r.volume, file, 0.01, 1);
    // The upper bound is the largest 32-bit unsigned value, so the cast cannot overflow there.
    r.seed = static_cast<unsigned>(Number(j, "seed", r.seed, file, 0, 4294967295.0));
    if (j.contains("echo")) {
        const std::string where = file + ": echo";
        r.echo.delayBeats = Number(j["echo"], "delayBeats", 0, where, 0.01, 64);
        // The cap below 1 makes the echoes die away and keeps the synth's division by
        // log(feedback) away from zero.
        r.echo.feedback = Number(j["echo"], "feedback", 0, where, 0, 0.9);
        r.echo.mix = Number(j["echo"], "mix", 0, where, 0, 1);
    }
    if (!j.contains("instruments") || !j["instruments"].is_object())
        throw BakeError(file + ": key \"instruments\": needs an object of named instruments");
    for (const auto& [name, value] : j["instruments"].items())
        r.instruments[name] = ParseInstrument(value, file + ": instrument \"" + name + "\"");
    if (!j.contains("tracks") || !j["tracks"].is_array() || j["tracks"].empty())
        throw BakeError(file + ": key \"tracks\": needs a list of tracks");
    for (size_t i = 0; i < j["tracks"].size(); ++i) {
        const auto& t = j["tracks"][i];
        const std::string where = file + ": track " + std::to_string(i);
        if (!t.is_object() || !t.contains("instrument") || !t["instrument"].is_string())
            throw BakeError(where + ": key \"instrument\": missing");
        Track track;
        track.instrument = t["instrument"].get<std::string>();
        // Checked here so that the synth can look up the instrument by name without a miss.
        if (!r.instruments.count(track.instrument))
            throw BakeError(where + ": key \"instrument\": no instrument named \"" + track.instrument + "\"");
        if (!t.contains("notes") || !t["notes"].is_string()) throw BakeError(where + ": key \"notes\": missing");
        const int repeat = static_cast<int>(Number(t, "repeat", 1, where, 1, 256));
        const double start = Number(t, "start", 0, where, 0, 4096);
        const NotePattern pattern = ParseNotes(t["notes"].get<std::string>(), where);
        // Distance between the starts of two repeats: less than the pattern's length overlaps
        // them, more leaves a pause.
        const double patternBeats = Number(t, "every", pattern.beats, where, 0, 4096);
        for (int k = 0; k < repeat; ++k)
            for (NoteEvent note : pattern.notes) {
                // With start 2 and a spacing of 4, a note written at beat 1 lands on beats 3, 7
                // and 11.
                note.beat += start + k * patternBeats;
                track.notes.push_back(note);
            }
        r.tracks.push_back(std::move(track));
    }
    return r;
}

}  // namespace mirel::bake
