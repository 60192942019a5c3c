#pragma once
#include "engine/audio/AudioOutput.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace mirel {

// The output on SDL_mixer: one mixer channel per voice, one-shots of a source on channels of
// their own so they overlap. The voices are summed in floating point and the sum goes through a
// limiter before it reaches the device, so however many sounds meet, the device never gets a
// sample at full scale.
class MixerOutput : public AudioOutput {
public:
    static constexpr int kChannels = 32;
    // The loudest level the limiter lets through (about -0.9 dB of full scale), and how fast its
    // gain comes back after a peak.
    static constexpr float kCeiling = 0.9f;
    static constexpr float kReleaseSeconds = 0.2f;

    // Opens the system's device, or SDL's silent driver when there is none; nullptr with the reason
    // in error when even that fails.
    static std::unique_ptr<MixerOutput> Open(std::string& error);
    ~MixerOutput() override;

    bool audible() const { return audible_; }
    const std::string& driver() const { return driver_; }

    std::unique_ptr<AudioClip::Samples> Decode(const std::filesystem::path& path, float& length,
                                               std::string& error) override;
    Voice Play(const AudioClip& clip, bool loop, float volume) override;
    Voice PlayInStep(const AudioClip& clip, float volume, Voice leader) override;
    void Pause(Voice voice) override;
    void Resume(Voice voice) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    int VoicesPlaying() const override;
    MixStats Stats() const override;

private:
    struct Track;
    struct Limiter;

    MixerOutput();
    bool Owns(Voice voice) const;
    Voice Start(const AudioClip& clip, bool loop, float volume, const Voice* leader);
    static void Count(int channel, void* stream, int bytes, void* track);
    static void PostMix(void* self, unsigned char* stream, int bytes);

    std::vector<uint64_t> owner_;  // serial of the voice last started on each channel
    std::unique_ptr<Track[]> tracks_;  // what the audio thread counts of each channel's voice
    std::unique_ptr<Limiter> limiter_;
    std::atomic<uint64_t> frames_{0}, limitedFrames_{0};
    std::atomic<float> peakBeforeLimit_{0};
    bool audible_ = false;
    bool fallbackHint_ = false;
    std::string driver_;
};

}  // namespace mirel
