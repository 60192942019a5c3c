#pragma once
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace mirel {

// One sound started on an output. The serial tells a voice from a later one on the same channel,
// so a source never stops or fades a sound it no longer owns.
struct Voice {
    int channel = -1;
    uint64_t serial = 0;
};

// What the mixer has done so far, for tests and the developer console. Levels are fractions of
// full scale.
struct MixStats {
    uint64_t frames = 0;         // frames sent to the device
    uint64_t limitedFrames = 0;  // frames the limiter turned down
    float peakBeforeLimit = 0;   // the loudest frame of the sum of the voices
};

// The sound device as the sources see it. Sources keep their own playing state and clock, so an
// output only has to make the sound; the silent output makes none.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Samples and length of a sound file, or nullptr with the reason in error.
    virtual std::unique_ptr<AudioClip::Samples> Decode(const std::filesystem::path& path, float& length,
                                                       std::string& error) = 0;
    virtual Voice Play(const AudioClip& clip, bool loop, float volume) = 0;
    // Loops `clip` in step with the voice `leader`: it starts at the leader's place, taken modulo
    // the clip's own length, to the sample. Loops whose lengths are whole multiples of each other
    // then stay together for as long as both play. A leader that no longer sounds gives the start.
    virtual Voice PlayInStep(const AudioClip& clip, float volume, Voice leader) = 0;
    virtual void Pause(Voice voice) = 0;
    virtual void Resume(Voice voice) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual int VoicesPlaying() const = 0;
    virtual MixStats Stats() const = 0;
};

}  // namespace mirel
