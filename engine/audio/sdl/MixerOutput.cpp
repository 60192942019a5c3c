#include "engine/audio/sdl/MixerOutput.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace mirel {
namespace {

// Serials run on across outputs, so a voice kept from before a Close never matches a new one.
std::atomic<uint64_t> nextSerial{1};

// The mixer always runs in this one format (SDL converts for the device), so samples decoded
// under one Open play right under any later one. Floating point, so that a sum of voices louder
// than full scale reaches the limiter whole instead of clipped.
constexpr int kFrequency = 44100;
constexpr Uint16 kFormat = AUDIO_F32SYS;
constexpr int kStereo = 2;
constexpr int kFrameBytes = kStereo * static_cast<int>(sizeof(float));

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

// What the audio thread knows of the voice on one channel. The game writes the first group before
// the voice starts, while no effect of the channel runs (registering the effect takes the mixer's
// lock, which hands the values over); the rest belongs to the audio thread alone.
struct MixerOutput::Track {
    std::atomic<uint64_t> serial{0};
    Track* leader = nullptr;     // a loop in step with another voice follows that voice's track
    uint64_t leaderSerial = 0;
    const float* samples = nullptr;  // the clip, interleaved stereo
    int64_t frames = 0;

    uint64_t seen = 0;          // the voice the counts below are of
    int64_t played = 0;         // frames of it mixed so far
    int64_t beforeThisMix = 0;  // `played` when the device buffer being mixed began
    int64_t shift = -1;         // how far a follower runs ahead of its own count; -1 until it starts
};

struct MixerOutput::Limiter {
    float gain = 1;
    float release = 0;  // share of the way back to full gain made each frame
};

MixerOutput::MixerOutput() : tracks_(new Track[kChannels]), limiter_(std::make_unique<Limiter>()) {
    limiter_->release = 1.0f - std::exp(-1.0f / (kReleaseSeconds * kFrequency));
}

// Runs on the audio thread for every piece of a voice that is mixed, before it is mixed: it counts
// the voice's frames, and for a follower replaces the piece with the clip at the leader's place.
void MixerOutput::Count(int, void* stream, int bytes, void* udata) {
    Track& t = *static_cast<Track*>(udata);
    const uint64_t serial = t.serial.load(std::memory_order_acquire);
    if (t.seen != serial) {
        t.seen = serial;
        t.played = 0;
        t.beforeThisMix = 0;
        t.shift = -1;
    }
    const int64_t n = bytes / kFrameBytes;
    if (t.leader && t.frames > 0) {
        if (t.shift < 0) {
            // A new voice is mixed from the start of a device buffer, where the leader stood at
            // its count before this buffer (or at 0 if it has not been mixed yet).
            const int64_t at = t.leader->seen == t.leaderSerial ? t.leader->beforeThisMix : 0;
            t.shift = ((at - t.played) % t.frames + t.frames) % t.frames;
        }
        if (t.shift != 0) {
            auto* out = static_cast<float*>(stream);
            int64_t from = (t.played + t.shift) % t.frames;
            for (int64_t done = 0; done < n;) {
                const int64_t run = std::min(n - done, t.frames - from);
                std::memcpy(out + done * kStereo, t.samples + from * kStereo, static_cast<size_t>(run * kFrameBytes));
                done += run;
                from = 0;
            }
        }
    }
    t.played += n;
}

// Runs on the audio thread once every voice of a device buffer has been summed.
void MixerOutput::PostMix(void* self, Uint8* stream, int bytes) {
    auto& out = *static_cast<MixerOutput*>(self);
    for (int i = 0; i < kChannels; ++i) out.tracks_[i].beforeThisMix = out.tracks_[i].played;

    // The gain drops at once to what the loudest frame needs and recovers smoothly, so no frame
    // leaves above the ceiling.
    Limiter& lim = *out.limiter_;
    auto* s = reinterpret_cast<float*>(stream);
    const int n = bytes / kFrameBytes;
    float peak = 0;
    uint64_t limited = 0;
    for (int i = 0; i < n; ++i) {
        float& left = s[kStereo * i];
        float& right = s[kStereo * i + 1];
        const float level = std::max(std::abs(left), std::abs(right));
        if (!(level <= 1e6f)) {  // never pass on what no voice could have made
            left = right = 0;
            continue;
        }
        peak = std::max(peak, level);
        const float wanted = level > kCeiling ? kCeiling / level : 1.0f;
        if (wanted < lim.gain) lim.gain = wanted;
        else lim.gain += (wanted - lim.gain) * lim.release;
        if (lim.gain < 0.999f) ++limited;
        left *= lim.gain;
        right *= lim.gain;
    }
    out.frames_.fetch_add(static_cast<uint64_t>(n), std::memory_order_relaxed);
    out.limitedFrames_.fetch_add(limited, std::memory_order_relaxed);
    float before = out.peakBeforeLimit_.load(std::memory_order_relaxed);
    while (peak > before && !out.peakBeforeLimit_.compare_exchange_weak(before, peak, std::memory_order_relaxed)) {
    }
}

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
    Mix_SetPostMix(&MixerOutput::PostMix, out.get());
    const char* driver = SDL_GetCurrentAudioDriver();
    out->driver_ = driver ? driver : "";
    out->audible_ = out->driver_ != "dummy" && out->driver_ != "disk";
    Log::Debugf("Audio: mixer open on the {} driver", out->driver_);
    return out;
}

MixerOutput::~MixerOutput() {
    Mix_SetPostMix(nullptr, nullptr);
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

Voice MixerOutput::Play(const AudioClip& clip, bool loop, float volume) { return Start(clip, loop, volume, nullptr); }

Voice MixerOutput::PlayInStep(const AudioClip& clip, float volume, Voice leader) {
    return Start(clip, true, volume, &leader);
}

Voice MixerOutput::Start(const AudioClip& clip, bool loop, float volume, const Voice* leader) {
    auto* samples = dynamic_cast<const MixerSamples*>(clip.samples());
    if (!samples) return {};
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        Log::Warningf("Audio: all {} channels are busy; clip {} plays silently", kChannels, clip.name());
        return {};
    }
    Voice voice{channel, nextSerial++};
    Track& track = tracks_[static_cast<size_t>(channel)];
    const bool follows = leader && Owns(*leader);
    track.leader = follows ? &tracks_[static_cast<size_t>(leader->channel)] : nullptr;
    track.leaderSerial = follows ? leader->serial : 0;
    track.samples = reinterpret_cast<const float*>(samples->chunk->abuf);
    track.frames = static_cast<int64_t>(samples->chunk->alen / kFrameBytes);
    track.serial.store(voice.serial, std::memory_order_release);
    // The counting starts with the voice's first frame, so the effect is in place before it plays.
    if (!Mix_RegisterEffect(channel, &MixerOutput::Count, nullptr, &track))
        Log::Warningf("Audio: clip {} cannot be counted ({}); a loop cannot keep in step with it", clip.name(),
                      Mix_GetError());
    // The volume is set before the channel starts, so a quiet sound never begins with a loud blip.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, samples->chunk, loop ? -1 : 0) < 0) {
        Log::Warningf("Audio: clip {} could not start: {}", clip.name(), Mix_GetError());
        Mix_UnregisterAllEffects(channel);
        return {};
    }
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

MixStats MixerOutput::Stats() const {
    return {frames_.load(std::memory_order_relaxed), limitedFrames_.load(std::memory_order_relaxed),
            peakBeforeLimit_.load(std::memory_order_relaxed)};
}

}  // namespace mirel
