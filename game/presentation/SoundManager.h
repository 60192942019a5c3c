#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/framework/MonoSingleton.h"

#include <map>
#include <memory>
#include <string>

namespace mirel {

// Menu and dress-up music, the contest loop and the short effects, on five channels of its own
// node. Clips come from "Sound/<name>" and stay cached for the run. The Music setting gates
// every music start, the Sound setting every effect and the contest loop. The contest loop is a
// layer of the dress-up music (same tempo, key and length): it always plays in step with it.
class SoundManager : public MonoSingleton<SoundManager> {
public:
    AudioSource* DressBGM = nullptr;      // dress-up music, looping
    AudioSource* activeEffect = nullptr;  // overlapping one-shots
    AudioSource* activeBGM = nullptr;     // menu music, looping
    AudioSource* audio = nullptr;         // the card tick, at most three at once
    AudioSource* PK = nullptr;            // contest loop

    std::map<std::string, std::shared_ptr<AudioClip>> clipCache;  // by full resource path
    std::shared_ptr<AudioClip> cardClip;
    int oneShotCount = 0;

    // The cached clip of "Sound/<name>"; a missing one is cached as empty and plays nothing.
    std::shared_ptr<AudioClip> LoadAudioClip(const std::string& name);
    void PlayBGM(const std::string& music, bool isLoop);
    void PauseBGM();
    void PlayDressBGM(const std::string& name);
    void StopDressBGM();
    void PlayEffect(const std::string& name);
    void PlayPK(const std::string& name);
    void StopPK();
    // The card tick of the theme strip.
    void PlaySound();

    const char* TypeName() const override { return "SoundManager"; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FadeMusicOut(std::function<void()> then);
    Routine CountTickDown(float seconds);
};

}  // namespace mirel
