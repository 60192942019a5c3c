/*
 * Keeps the state and timing of one main sound and a list of one-shots, and passes each change on
 * to the current audio output. Whether a sound still plays is worked out from its start on the
 * source's clock and its clip's length, not asked of the output. Pausing freezes that clock for
 * the main sound and the one-shots together. Update drops sounds that have ended, while disabling
 * or destroying the source stops them all.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace mirel {

AudioSource::~AudioSource() { Stop(); }

double AudioSource::Clock() const { return paused_ ? pausedClock_ : Time::unscaledTime() - clockOffset_; }

bool AudioSource::Sounding(const Sound& s) const { return s.loop || Clock() - s.start < s.clip->length(); }

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves it playing; one-shots go on in either case.
    if (clip == clip_) return;
    if (main_) {
        Audio::Output().Stop(main_->voice);
        main_.reset();
    }
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    // NaN is caught first because clamp would let it through.
    volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    float base = mute_ ? 0.0f : volume_;
    if (main_) Audio::Output().SetVolume(main_->voice, base * main_->scale);
    for (Sound& s : oneShots_) Audio::Output().SetVolume(s.voice, base * s.scale);
}

void AudioSource::StartSound(Sound& s) {
    s.start = Clock();
    s.voice = Audio::Output().Play(*s.clip, s.loop, (mute_ ? 0.0f : volume_) * s.scale);
    // A one-shot started on a paused source is held at once; its start is the frozen clock
    // reading, so it plays whole after UnPause.
    if (paused_) Audio::Output().Pause(s.voice);
}

void AudioSource::Play() {
    UnPause();
    if (main_) Audio::Output().Stop(main_->voice);
    main_.reset();
    if (!clip_) return;  // a clip that failed to load plays nothing, as the sound code expects
    main_ = std::make_unique<Sound>(Sound{clip_, {}, 0, 1.0f, loop_});
    StartSound(*main_);
}

void AudioSource::PlayInStep(const AudioSource& leader) {
    const bool leading = &leader != this && leader.main_ && !leader.paused_ && leader.Sounding(*leader.main_);
    if (!leading) {
        loop_ = true;
        Play();
        return;
    }
    UnPause();
    if (main_) Audio::Output().Stop(main_->voice);
    main_.reset();
    if (!clip_) return;
    loop_ = true;
    main_ = std::make_unique<Sound>(Sound{clip_, {}, 0, 1.0f, true});
    const double length = clip_->length();
    const double along = length > 0 ? std::fmod(static_cast<double>(leader.time()), length) : 0.0;
    // The start is set back by the place joined at: with the leader at 7 s and a clip of 4 s,
    // along is 3, so time() reads 3 from the outset.
    main_->start = Clock() - along;
    main_->voice = Audio::Output().PlayInStep(*clip_, mute_ ? 0.0f : volume_, leader.main_->voice);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    ForgetEnded();
    if (!clip) return;
    Sound& s = oneShots_.emplace_back(Sound{std::move(clip), {}, 0, std::max(0.0f, volumeScale), false});
    StartSound(s);
}

void AudioSource::Pause() {
    if (paused_ || !isPlaying()) return;
    pausedClock_ = Clock();
    paused_ = true;
    if (main_) Audio::Output().Pause(main_->voice);
    for (Sound& s : oneShots_) Audio::Output().Pause(s.voice);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    // If the clock stopped at 10 and unscaled time is now 14, the offset becomes 4 and the clock
    // goes on from 10, which keeps the stored starts valid.
    clockOffset_ = Time::unscaledTime() - pausedClock_;
    paused_ = false;
    if (main_) Audio::Output().Resume(main_->voice);
    for (Sound& s : oneShots_) Audio::Output().Resume(s.voice);
}

void AudioSource::Stop() {
    if (main_) Audio::Output().Stop(main_->voice);
    for (Sound& s : oneShots_) Audio::Output().Stop(s.voice);
    main_.reset();
    oneShots_.clear();
    // The offset is left alone, so the clock may jump ahead here; no sound remains whose start
    // that could upset.
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    if (main_ && Sounding(*main_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const Sound& s) { return Sounding(s); });
}

int AudioSource::oneShotsPlaying() const {
    if (paused_) return 0;
    return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(), [&](const Sound& s) { return Sounding(s); }));
}

float AudioSource::time() const {
    if (!main_ || !Sounding(*main_)) return 0.0f;
    double elapsed = Clock() - main_->start;
    double length = main_->clip->length();
    // A 4 s loop that has run 9 s is at 1 s; a zero length is kept out because fmod would give
    // NaN.
    if (main_->loop && length > 0) elapsed = std::fmod(elapsed, length);
    return static_cast<float>(elapsed);
}

// Sounds that have run their length are dropped; the device has already let them go.
void AudioSource::ForgetEnded() {
    if (paused_) return;
    if (main_ && !Sounding(*main_)) main_.reset();
    std::erase_if(oneShots_, [&](const Sound& s) { return !Sounding(s); });
}

void AudioSource::Update() { ForgetEnded(); }

void AudioSource::OnDisable() { Stop(); }

}  // namespace mirel
