#pragma once
#include "engine/core/Component.h"

#include <vector>

namespace mirel {

class Button;
class Image;
class Text;
class RectTransform;

// The home screen's references, set in its template: the next-reward badge, the settings and
// trophy-road buttons, the objects hidden while the trophy road is open, and the light show.
// Paths in the template are relative to the node that carries this component.
class HomeComponent : public Component {
public:
    Button* rewardRoadButton = nullptr;
    Image* nextRewardIcon = nullptr;
    Text* nextRewardText = nullptr;
    std::vector<GameObject*> hideObj;
    Button* setButton = nullptr;
    RectTransform* leftL = nullptr;
    RectTransform* rightR = nullptr;
    RectTransform* middleL = nullptr;
    RectTransform* middleR = nullptr;
    Image* middleImg = nullptr;

    // The four beams swing back and forth for ever and the glow pulses.
    void StartLights();
    void SetHiddenObjectsShown(bool shown);

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "HomeComponent"; }
};

}  // namespace mirel
