/*
 * Makes clips by asking the current output to decode the file, and logs the output's reason when
 * it cannot.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace mirel {

// A negative length becomes 0, so such a clip, unless looped, counts as ended the moment it
// starts.
AudioClip::AudioClip(std::string name, float length, std::unique_ptr<Samples> samples)
    : name_(std::move(name)), length_(length < 0 ? 0 : length), samples_(std::move(samples)) {}

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::filesystem::path& path) {
    float length = 0;
    std::string error;
    std::unique_ptr<Samples> samples = Audio::Output().Decode(path, length, error);
    if (!samples) {
        Log::Errorf("AudioClip: cannot load {}: {}", path.string(), error);
        return nullptr;
    }
    return std::make_shared<AudioClip>(path.stem().string(), length, std::move(samples));
}

}  // namespace mirel
