#pragma once
#include "engine/audio/AudioOutput.h"

namespace mirel {

// The output while no mixer is open: nothing sounds and nothing can be decoded.
class SilentOutput : public AudioOutput {
public:
    std::unique_ptr<AudioClip::Samples> Decode(const std::filesystem::path&, float&, std::string& error) override {
        error = "audio is not open";
        return nullptr;
    }
    Voice Play(const AudioClip&, bool, float) override { return {}; }
    Voice PlayInStep(const AudioClip&, float, Voice) override { return {}; }
    void Pause(Voice) override {}
    void Resume(Voice) override {}
    void Stop(Voice) override {}
    void SetVolume(Voice, float) override {}
    int VoicesPlaying() const override { return 0; }
    MixStats Stats() const override { return {}; }
};

}  // namespace mirel
