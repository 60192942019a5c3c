#pragma once
#include "engine/audio/AudioOutput.h"

#include <memory>
#include <string>
#include <vector>

namespace mirel {

// The output on SDL_mixer: one mixer channel per voice, one-shots of a source on channels of
// their own so they overlap.
class MixerOutput : public AudioOutput {
public:
    static constexpr int kChannels = 32;

    // Opens the system's device, or SDL's silent driver when there is none; nullptr with the reason
    // in error when even that fails.
    static std::unique_ptr<MixerOutput> Open(std::string& error);
    ~MixerOutput() override;

    bool audible() const { return audible_; }
    const std::string& driver() const { return driver_; }

    std::unique_ptr<AudioClip::Samples> Decode(const std::filesystem::path& path, float& length,
                                               std::string& error) override;
    Voice Play(const AudioClip& clip, bool loop, float volume) override;
    void Pause(Voice voice) override;
    void Resume(Voice voice) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    int VoicesPlaying() const override;

private:
    MixerOutput() = default;
    bool Owns(Voice voice) const;

    std::vector<uint64_t> owner_;  // serial of the voice last started on each channel
    bool audible_ = false;
    bool fallbackHint_ = false;
    std::string driver_;
};

}  // namespace mirel
