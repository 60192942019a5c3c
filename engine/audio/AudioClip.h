#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace mirel {

// A sound: its name (the file's name without extension, which is how the game recognises the clip
// that is playing), its length in seconds, and its samples decoded by the audio output.
class AudioClip {
public:
    // Samples in the format of the output that decoded them; the SDL mixer keeps its Mix_Chunk here.
    class Samples {
    public:
        virtual ~Samples() = default;
    };

    // A clip without samples plays silently but keeps time like any other.
    AudioClip(std::string name, float length, std::unique_ptr<Samples> samples = nullptr);

    // Decodes a WAV or OGG file through the open audio output; nullptr and an error naming the file
    // when it cannot be read or no output is open.
    static std::shared_ptr<AudioClip> LoadFromFile(const std::filesystem::path& path);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    const Samples* samples() const { return samples_.get(); }

private:
    std::string name_;
    float length_;
    std::unique_ptr<Samples> samples_;
};

}  // namespace mirel
