/*
 * Plays the game's music and effects through separate audio sources, so that each kind can start,
 * stop and change volume without disturbing the others. Requests check the player's setting first,
 * then get their clip through a shared cache. Changing the menu music is done in two passes: a
 * short fade silences and clears the old clip, then the same request runs again on an empty
 * channel. The contest loop is started against the dress-up source so that the two stay aligned.
 */
#include "game/presentation/SoundManager.h"

#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/data/PlayerPrefsData.h"
#include "game/framework/ButtonBase.h"
#include "game/presentation/SoundPath.h"

#include <fmt/format.h>

namespace mirel {

namespace {

constexpr float kFadeSeconds = 0.1f;

}  // namespace

// Creates the channels before installing the tap hook, because a tap may call PlayEffect at once.
// The hook holds a Ref and checks it, so a tap after this object is gone does nothing.
void SoundManager::Awake() {
    DressBGM = gameObject()->AddComponent<AudioSource>();
    activeEffect = gameObject()->AddComponent<AudioSource>();
    activeBGM = gameObject()->AddComponent<AudioSource>();
    audio = gameObject()->AddComponent<AudioSource>();
    PK = gameObject()->AddComponent<AudioSource>();
    // Every tap on a game button clicks from now on.
    ButtonBase::SetEffectPlayer([self = Ref<SoundManager>(this)](std::string_view name) {
        if (self) self->PlayEffect(std::string(name));
    });
}

void SoundManager::OnDestroy() {
    ButtonBase::SetEffectPlayer({});
    MonoSingleton<SoundManager>::OnDestroy();
}

void SoundManager::Start() {
    activeBGM->setVolume(SoundPath::VolumeMusic);
    activeEffect->setVolume(SoundPath::VolumeEffect);
}

// "Card" is cached under "Sound/Card". The result is stored even when empty, so a missing clip
// costs one file lookup and not one per request; callers must accept null.
std::shared_ptr<AudioClip> SoundManager::LoadAudioClip(const std::string& name) {
    const std::string path = fmt::format("{0}{1}", SoundPath::PATH_SOUND, name);
    auto it = clipCache.find(path);
    if (it != clipCache.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    const std::string file = Resources::ResolveFile(path, {".wav", ".ogg"});
    if (!file.empty()) {
        if (Audio::isOpen()) {
            clip = AudioClip::LoadFromFile(file);
        } else {
            static bool warned = false;
            if (!warned) Log::Warning("SoundManager: the audio output is not open, clips play nothing");
            warned = true;
        }
    }
    clipCache.emplace(path, clip);
    return clip;
}

// Takes the volume from where it is now to 0 in 0.1 s, unscaled so that a changed game time scale
// does not stretch it. The tween is targeted at the channel, which is how PlayBGM can cancel it.
// The volume stays at 0 afterwards; whoever plays next must set it again.
void SoundManager::FadeMusicOut(std::function<void()> then) {
    AudioSource* channel = activeBGM;
    Tween t = Tweens::To([channel] { return channel->volume(); }, [channel](float v) { channel->setVolume(v); }, 0.0f,
                         kFadeSeconds)
                  .SetTarget(channel)
                  .SetEase(Ease::Linear)
                  .SetUnscaled();
    if (then) t.OnComplete(std::move(then));
}

void SoundManager::PlayBGM(const std::string& music, bool isLoop) {
    if (!PlayerPrefsData::Music()) return;
    const auto& current = activeBGM->clip();
    if (current && current->name() != music) {
        Ref<SoundManager> self(this);
        // The clip is cleared before PlayBGM is called again, so that call finds no current clip
        // and goes on to the plain start below instead of fading a second time. It also checks the
        // Music setting again, in case it was switched off during the fade.
        FadeMusicOut([self, music, isLoop] {
            if (!self) return;
            self->activeBGM->Stop();
            self->activeBGM->setClip(nullptr);
            self->PlayBGM(music, isLoop);
        });
        return;
    }
    if (current) {
        // A fade still running (a pause, or a switch to another clip) would take the volume
        // back down after this start; the newest request wins.
        Tweens::Kill(*activeBGM);
        activeBGM->setVolume(SoundPath::VolumeMusic);
        activeBGM->Play();
        return;
    }
    activeBGM->setLoop(isLoop);
    activeBGM->setVolume(SoundPath::VolumeMusic);
    activeBGM->setClip(LoadAudioClip(music));
    activeBGM->Play();
}

// The clip stays on the channel, so a later PlayBGM for the same music takes the branch that only
// restores the volume and plays, without loading.
void SoundManager::PauseBGM() {
    if (!activeBGM->clip()) return;
    FadeMusicOut({});
    activeBGM->Pause();
}

void SoundManager::PlayDressBGM(const std::string& name) {
    if (!PlayerPrefsData::Music()) return;
    DressBGM->setLoop(true);
    DressBGM->setClip(LoadAudioClip(name));
    DressBGM->Play();
    // Music switched back on during the contest: the layer starts over with the music.
    if (PK->isPlaying()) PK->PlayInStep(*DressBGM);
}

void SoundManager::StopDressBGM() { DressBGM->Stop(); }

void SoundManager::PlayEffect(const std::string& name) {
    if (!PlayerPrefsData::Sound()) return;
    activeEffect->setLoop(false);
    if (auto clip = LoadAudioClip(name)) activeEffect->PlayOneShot(std::move(clip));
}

void SoundManager::PlayPK(const std::string& name) {
    if (!PlayerPrefsData::Sound()) return;
    PK->setLoop(true);
    PK->setClip(LoadAudioClip(name));
    // It joins the dress-up music where that is, to the sample; without it, it starts alone.
    PK->PlayInStep(*DressBGM);
}

void SoundManager::StopPK() { PK->Stop(); }

// oneShotCount holds the ticks still sounding. With three under way a fourth request is dropped;
// each routine gives its place back after the clip's length. Without a clip the wait is 0 seconds,
// so the count still comes down.
void SoundManager::PlaySound() {
    if (!PlayerPrefsData::Sound() || oneShotCount == 3) return;
    if (!cardClip) cardClip = LoadAudioClip(SoundPath::CARD);
    ++oneShotCount;
    audio->setVolume(SoundPath::VolumeEffect);
    if (cardClip) audio->PlayOneShot(cardClip);
    StartCoroutine(CountTickDown(cardClip ? cardClip->length() : 0.0f));
}

Routine SoundManager::CountTickDown(float seconds) {
    co_await Wait(seconds);
    if (oneShotCount > 0) --oneShotCount;
}

}  // namespace mirel
