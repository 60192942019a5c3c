/*
 * Renders a recipe into samples in one buffer sized up front. Each pitch of each note is added
 * once per detuned voice, then delayed copies of that dry mix form the echo, and the result is
 * scaled to the wanted peak. In a loop, tails past the end wrap round to the start; a one-shot
 * gets extra length for them instead. One noise state runs through all voices, so the order of
 * tracks and notes affects the output.
 */
#include "tools/bake/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "tools/bake/common/BakeError.h"

namespace mirel::bake {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Removes the step of a naive saw or square so high notes do not alias (polyBLEP).
double Blep(double t, double dt) {
    // Acts only within one sample step of the jump. At phase 0 it returns -1, which puts a saw at
    // 0, halfway through its jump.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Holds the running state of one filter, so each voice needs its own and must feed it samples in
// order.
class OnePole {
public:
    OnePole(double hz, int sampleRate) : a_(hz > 0 ? 1.0 - std::exp(-kTwoPi * hz / sampleRate) : 1.0) {}
    double Low(double x) { return state_ += a_ * (x - state_); }
    double High(double x) { return x - Low(x); }

private:
    double a_;
    double state_ = 0;
};

// A note released early fades from the level it had reached: with attack 0.1 and hold 0.05 it
// starts at 0.5, and halfway through the release it is at 0.125.
double Envelope(const Instrument& in, double t, double hold) {
    auto level = [&](double at) {
        if (at < in.attack) return at / in.attack;
        at -= in.attack;
        if (at < in.decay) return 1.0 + (in.sustain - 1.0) * at / in.decay;
        return in.sustain;
    };
    if (t < hold) return level(t);
    const double fall = (t - hold) / in.release;
    return fall >= 1.0 ? 0.0 : level(hold) * (1.0 - fall) * (1.0 - fall);
}

struct Mixer {
    std::vector<double>& buffer;
    bool wrap;
    void Add(int64_t at, double value) {
        const auto n = static_cast<int64_t>(buffer.size());
        if (wrap) {
            // C++ remainders keep the sign, hence the second step: for n = 100, 105 lands on 5 and
            // -5 on 95. The buffer must not be empty.
            buffer[static_cast<size_t>(((at % n) + n) % n)] += value;
        } else if (at >= 0 && at < n) {
            buffer[static_cast<size_t>(at)] += value;
        }
    }
};

void RenderVoice(const Instrument& in, const NoteEvent& note, double hz, double cents, double level,
                 const SoundRecipe& recipe, uint32_t& noise, Mixer& mix) {
    const int sr = recipe.sampleRate;
    const double hold = note.beats * in.legato * recipe.SecondsPerBeat();
    const auto start = static_cast<int64_t>(std::llround(note.beat * recipe.SecondsPerBeat() * sr));
    // Runs past the hold so that the release can fade out.
    const auto count = static_cast<int64_t>(std::ceil((hold + in.release) * sr));
    const double detuned = hz * std::pow(2.0, cents / 1200.0);
    double harmonicSum = 0;
    for (double a : in.harmonics) harmonicSum += std::abs(a);
    OnePole low(in.lowpassHz, sr), high(in.highpassHz, sr);
    double phase = 0;
    for (int64_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sr;
        double f = detuned;
        // Glides by equal ratios: an octave is up by sqrt(2) at half the hold, and stays on the
        // target during the release.
        if (note.glideToHz > 0) f *= std::pow(note.glideToHz / note.hz[0], std::min(t / hold, 1.0));
        // A drop of 12 starts an octave high and is still about 4.4 semitones up after dropTime.
        if (in.dropSemitones > 0) f *= std::pow(2.0, in.dropSemitones / 12.0 * std::exp(-t / in.dropTime));
        if (in.vibratoHz > 0) f *= std::pow(2.0, in.vibratoSemitones / 12.0 * std::sin(kTwoPi * in.vibratoHz * t));
        const double dt = std::min(f / sr, 0.5);
        double x = 0;
        switch (in.wave) {
            case Wave::Sine:
                // Partials at or above half the sample rate would alias, so they are left out. At
                // 22050 Hz a 4000 Hz note keeps only two.
                for (size_t k = 0; k < in.harmonics.size(); ++k)
                    if ((k + 1) * f < sr / 2.0) x += in.harmonics[k] * std::sin(kTwoPi * (k + 1) * phase);
                x /= harmonicSum > 0 ? harmonicSum : 1.0;
                break;
            case Wave::Triangle:
                x = 4.0 * std::abs(phase - 0.5) - 1.0;
                break;
            case Wave::Saw:
                x = 2.0 * phase - 1.0 - Blep(phase, dt);
                break;
            case Wave::Square: {
                x = phase < in.duty ? 1.0 : -1.0;
                x += Blep(phase, dt);
                // The falling edge sits at the duty point, so the phase is shifted to put it at 0,
                // and the sign is reversed.
                x -= Blep(std::fmod(phase + 1.0 - in.duty, 1.0), dt);
                break;
            }
            case Wave::Noise:
                noise = noise * 1664525u + 1013904223u;
                // The top 24 bits map to -1 up to just below 1.
                x = static_cast<double>(noise >> 8) / static_cast<double>(1u << 23) - 1.0;
                break;
        }
        phase += dt;
        // The wave formulas and Blep need a phase from 0 to below 1.
        phase -= std::floor(phase);
        // The test matters: at 0 Hz High would subtract the input from itself and give silence.
        if (in.highpassHz > 0) x = high.High(x);
        if (in.lowpassHz > 0) x = low.Low(x);
        mix.Add(start + i, x * Envelope(in, t, hold) * level);
    }
}

}  // namespace

std::vector<float> Synth::Render(const SoundRecipe& recipe) {
    const int sr = recipe.sampleRate;
    const double spb = recipe.SecondsPerBeat();
    const double echoSeconds = recipe.echo.delayBeats * spb;
    // Counts repeats until feedback has shrunk them to 1%: 0.5 gives 7. Zero feedback gets a
    // single tap, avoiding log(0).
    int echoTaps = 0;
    if (recipe.echo.mix > 0 && recipe.echo.feedback > 0)
        echoTaps = static_cast<int>(std::ceil(std::log(0.01) / std::log(recipe.echo.feedback)));
    else if (recipe.echo.mix > 0)
        echoTaps = 1;

    double seconds = recipe.beats * spb;
    if (!recipe.loop) {
        for (const auto& track : recipe.tracks) {
            const Instrument& in = recipe.instruments.at(track.instrument);
            for (const auto& note : track.notes)
                seconds = std::max(seconds, (note.beat + note.beats * in.legato) * spb + in.release);
        }
        seconds += echoSeconds * echoTaps + 0.02;
    }
    std::vector<double> dry(static_cast<size_t>(std::llround(seconds * sr)), 0.0);
    if (dry.empty()) throw BakeError(recipe.name + ": the clip has no length");
    Mixer mix{dry, recipe.loop};

    uint32_t noise = recipe.seed * 2654435761u + 1u;
    for (const auto& track : recipe.tracks) {
        const Instrument& in = recipe.instruments.at(track.instrument);
        for (const auto& note : track.notes)
            for (double hz : note.hz)
                for (int v = 0; v < in.voices; ++v) {
                    // Three voices with a detune of 20 get -10, 0 and 10 cents; a single voice
                    // would divide by zero.
                    const double cents = in.voices > 1 ? in.detuneCents * (v / (in.voices - 1.0) - 0.5) : 0.0;
                    RenderVoice(in, note, hz, cents, in.gain * note.velocity / std::sqrt(in.voices), recipe, noise,
                                mix);
                }
    }

    // Taps read the untouched dry mix, so echoes are not echoed again; the shrinking gain does
    // that work. Mix 0.5 and feedback 0.5 give 0.5, 0.25, 0.125.
    std::vector<double> wet = dry;
    if (echoTaps > 0) {
        Mixer out{wet, recipe.loop};
        const auto delay = static_cast<int64_t>(std::llround(echoSeconds * sr));
        double gain = recipe.echo.mix;
        for (int k = 1; k <= echoTaps; ++k, gain *= recipe.echo.feedback)
            for (size_t i = 0; i < dry.size(); ++i) out.Add(static_cast<int64_t>(i) + k * delay, dry[i] * gain);
    }

    double peak = 0;
    for (double s : wet) peak = std::max(peak, std::abs(s));
    if (peak <= 1e-9) throw BakeError(recipe.name + ": the clip is silent");
    std::vector<float> samples(wet.size());
    // Instrument gains thus set only the balance between notes: a peak of 1.6 at volume 0.8 halves
    // everything.
    const double scale = recipe.volume / peak;
    for (size_t i = 0; i < wet.size(); ++i) samples[i] = static_cast<float>(wet[i] * scale);
    return samples;
}

}  // namespace mirel::bake
