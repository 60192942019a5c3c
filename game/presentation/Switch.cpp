/*
 * Ties an on/off control to one stored setting. A click only writes the setting; the picture and
 * labels change when the setting's event comes back through OnSetting, so several switches of one
 * setting agree without knowing each other. For music the same event also starts or silences the
 * tracks.
 */
#include "game/presentation/Switch.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/data/GameManager.h"
#include "game/data/PlayerPrefsData.h"
#include "game/framework/EventCenter.h"
#include "game/framework/AudioSetting.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundPath.h"

namespace mirel {

MIREL_COMPONENT(Switch);

const char* EnumMemberName(Switch::SoundType e) {
    switch (e) {
        case Switch::SoundType::MUSIC: return "MUSIC";
        case Switch::SoundType::SOUND: return "SOUND";
    }
    // Reached only by a value outside the enum, so callers must be ready for null.
    return nullptr;
}

namespace {

AudioSetting EventOf(Switch::SoundType type) {
    return type == Switch::SoundType::MUSIC ? AudioSetting::MusicSetting : AudioSetting::SoundSetting;
}

}  // namespace

void Switch::Load(TemplateReader& r) {
    stwitchButton = r.Get<Image>("stwitchButton");
    onSprite = r.SpriteRef("onSprite");
    offSprite = r.SpriteRef("offSprite");
    onTxt = r.Node("onTxt");
    offTxt = r.Node("offTxt");
    const std::string type = r.String("soundType", "MUSIC");
    if (type == "MUSIC") _SoundType = SoundType::MUSIC;
    else if (type == "SOUND") _SoundType = SoundType::SOUND;
    else r.Fail("soundType", "expected \"MUSIC\" or \"SOUND\"");
}

// Draws the stored state first, since the event reports only later changes. isOpened is set last
// and holds back the music reaction until the switch is set up.
void Switch::Start() {
    SetSwitch();
    EventCenter::AddListener(EventOf(_SoundType), this, &Switch::OnSetting);
    listening_ = true;
    isOpened = true;
}

void Switch::OnDestroy() {
    // Removal needs the same event and method as the registration, so _SoundType must not change
    // after Start. The flag skips it for a switch that was destroyed before it started.
    if (listening_) EventCenter::RemoveListener(EventOf(_SoundType), this, &Switch::OnSetting);
    listening_ = false;
}

void Switch::SetSwitch() {
    Show(_SoundType == SoundType::MUSIC ? PlayerPrefsData::Music() : PlayerPrefsData::Sound());
}

void Switch::OnPointerClick(PointerEventData&) {
    // The setter stores the value and broadcasts it; this switch answers like every other one.
    if (_SoundType == SoundType::MUSIC) PlayerPrefsData::SetMusic(!PlayerPrefsData::Music());
    else PlayerPrefsData::SetSound(!PlayerPrefsData::Sound());
}

// Both kinds redraw, but only a Music switch goes on to the sound. In the dress-up scene it starts
// the dress-up track; in any other scene, or with no GameManager, the menu track.
void Switch::OnSetting(bool on) {
    Show(on);
    if (_SoundType != SoundType::MUSIC || !isOpened) return;
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    if (on) {
        GameManager* game = GameManager::Instance();
        if (game && game->gameScene == GameScene::Dresspanel) sound->PlayDressBGM(SoundPath::DRESSBGM);
        else sound->PlayBGM(SoundPath::BGM, true);
    } else {
        // Both tracks are silenced whichever scene is open, so this branch need not know which one
        // was playing.
        sound->PauseBGM();
        sound->StopDressBGM();
    }
}

void Switch::Show(bool on) {
    if (Image* image = stwitchButton.get()) image->setSprite(on ? onSprite : offSprite);
    if (GameObject* t = onTxt.get()) t->SetActive(on);
    if (GameObject* t = offTxt.get()) t->SetActive(!on);
}

}  // namespace mirel
