#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventInterfaces.h"

#include <memory>

namespace mirel {

class GameObject;
class Image;

// The on/off control of the Music or the Sound setting. A tap flips the stored setting; every
// switch of that setting follows its event, and a Music switch also stops or starts the music.
class Switch : public Component, public IPointerClickHandler {
public:
    enum class SoundType { MUSIC = 0, SOUND = 1 };

    Ref<Image> stwitchButton;
    std::shared_ptr<Sprite> onSprite, offSprite;
    Ref<GameObject> onTxt, offTxt;
    bool isOpened = false;
    SoundType _SoundType = SoundType::MUSIC;

    // Shows the stored state of its setting.
    void SetSwitch();

    void OnPointerClick(PointerEventData& e) override;
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "Switch"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSetting(bool on);
    void Show(bool on);
    bool listening_ = false;
};

const char* EnumMemberName(Switch::SoundType e);

}  // namespace mirel
