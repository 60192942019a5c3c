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

// The sound device as the sources see it. Sources keep their own playing state and clock, so an
// output only has to make the sound; the silent output makes none.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Samples and length of a sound file, or nullptr with the reason in error.
    virtual std::unique_ptr<AudioClip::Samples> Decode(const std::filesystem::path& path, float& length,
                                                       std::string& error) = 0;
    virtual Voice Play(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Pause(Voice voice) = 0;
    virtual void Resume(Voice voice) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual int VoicesPlaying() const = 0;
};

}  // namespace mirel
