#pragma once
#include "engine/audio/AudioOutput.h"
#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace mirel {

// Plays clips on a node: one clip with Play (looping or not) and any number of overlapping
// one-shots. The source keeps its own clock on unscaled time (sound does not slow down with the
// game), so isPlaying and time behave the same whether a device makes the sound or not.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<AudioClip> clip);  // another clip stops the one playing
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }  // taken by the next Play
    float volume() const { return volume_; }
    void setVolume(float volume);  // 0..1; one-shots are scaled by it too
    bool mute() const { return mute_; }
    void setMute(bool mute);

    void Play();  // the clip from its start
    // Loops the clip in step with what `leader` plays: it starts at the leader's place (taken
    // modulo this clip's length), to the sample, so a layer of the leader's music stays on its
    // beat. With the leader silent it is Play with looping.
    void PlayInStep(const AudioSource& leader);
    void Pause();
    void UnPause();
    void Stop();  // the clip and every one-shot
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    // True while the clip or a one-shot sounds; false while paused.
    bool isPlaying() const;
    // How many one-shots sound now.
    int oneShotsPlaying() const;
    // Seconds into the clip; 0 when it is not playing.
    float time() const;

    const char* TypeName() const override { return "AudioSource"; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Sound {
        std::shared_ptr<AudioClip> clip;
        Voice voice;
        double start;  // on the source's clock
        float scale;
        bool loop;
    };
    double Clock() const;
    bool Sounding(const Sound& s) const;
    void StartSound(Sound& s);
    void ApplyVolume();
    void ForgetEnded();

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
    std::unique_ptr<Sound> main_;
    std::vector<Sound> oneShots_;
    bool paused_ = false;
    double pausedClock_ = 0;  // the clock's reading while paused
    double clockOffset_ = 0;  // unscaled time spent paused
};

}  // namespace mirel
