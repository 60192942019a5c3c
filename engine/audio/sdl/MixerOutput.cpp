#include "engine/audio/sdl/MixerOutput.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace mirel {
namespace {

// Serials run on across outputs, so a voice kept from before a Close never matches a new one.
std::atomic<uint64_t> nextSerial{1};

// The mixer always runs in this one format (SDL converts for the device), so samples decoded
// under one Open play right under any later one.
constexpr int kFrequency = 44100;
constexpr Uint16 kFormat = AUDIO_S16SYS;
constexpr int kStereo = 2;
constexpr int kFrameBytes = kStereo * 2;

class MixerSamples : public AudioClip::Samples {
public:
    explicit MixerSamples(Mix_Chunk* chunk) : chunk(chunk) {}
    // Safe after the mixer has closed too: SDL_mixer then only frees the buffer.
    ~MixerSamples() override { Mix_FreeChunk(chunk); }

    Mix_Chunk* chunk;
};

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(kFrequency, kFormat, kStereo, 1024, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

std::unique_ptr<MixerOutput> MixerOutput::Open(std::string& error) {
    bool fallback = false;
    if (!OpenMixer()) {
        error = SDL_GetError();
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!OpenMixer()) {
            error += std::string("; the silent driver failed too: ") + SDL_GetError();
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
            return nullptr;
        }
        fallback = true;
        Log::Warningf("Audio: no sound device ({}); sound stays silent", error);
    }
    std::unique_ptr<MixerOutput> out(new MixerOutput());
    out->fallbackHint_ = fallback;
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    out->owner_.assign(kChannels, 0);
    const char* driver = SDL_GetCurrentAudioDriver();
    out->driver_ = driver ? driver : "";
    out->audible_ = out->driver_ != "dummy" && out->driver_ != "disk";
    Log::Debugf("Audio: mixer open on the {} driver", out->driver_);
    return out;
}

MixerOutput::~MixerOutput() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (fallbackHint_) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

std::unique_ptr<AudioClip::Samples> MixerOutput::Decode(const std::filesystem::path& path, float& length,
                                                        std::string& error) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 1);
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    length = static_cast<float>(chunk->alen / kFrameBytes) / static_cast<float>(kFrequency);
    return std::make_unique<MixerSamples>(chunk);
}

Voice MixerOutput::Play(const AudioClip& clip, bool loop, float volume) {
    auto* samples = dynamic_cast<const MixerSamples*>(clip.samples());
    if (!samples) return {};
    // The volume is set before the channel starts, so a quiet sound never begins with a loud blip.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        Log::Warningf("Audio: all {} channels are busy; clip {} plays silently", kChannels, clip.name());
        return {};
    }
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, samples->chunk, loop ? -1 : 0) < 0) {
        Log::Warningf("Audio: clip {} could not start: {}", clip.name(), Mix_GetError());
        return {};
    }
    Voice voice{channel, nextSerial++};
    owner_[static_cast<size_t>(channel)] = voice.serial;
    return voice;
}

bool MixerOutput::Owns(Voice voice) const {
    return voice.channel >= 0 && voice.channel < static_cast<int>(owner_.size()) &&
           owner_[static_cast<size_t>(voice.channel)] == voice.serial;
}

void MixerOutput::Pause(Voice voice) {
    if (Owns(voice)) Mix_Pause(voice.channel);
}

void MixerOutput::Resume(Voice voice) {
    if (Owns(voice)) Mix_Resume(voice.channel);
}

void MixerOutput::Stop(Voice voice) {
    if (!Owns(voice)) return;
    Mix_HaltChannel(voice.channel);
    owner_[static_cast<size_t>(voice.channel)] = 0;
}

void MixerOutput::SetVolume(Voice voice, float volume) {
    if (Owns(voice)) Mix_Volume(voice.channel, MixerVolume(volume));
}

int MixerOutput::VoicesPlaying() const { return Mix_Playing(-1); }

}  // namespace mirel
