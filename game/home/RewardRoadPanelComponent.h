#pragma once
#include "engine/core/Component.h"

#include <memory>

namespace mirel {

class Button;
class RectTransform;
class Template;

// The trophy-road panel's references, set in its template: the back button, the stop template,
// the scrolled content with the stops' parent, and the bar (its track and its fill).
class RewardRoadPanelComponent : public Component {
public:
    Button* backButton = nullptr;
    std::shared_ptr<Template> roadDot;
    RectTransform* content = nullptr;
    RectTransform* slider_backGround = nullptr;
    RectTransform* slider_front = nullptr;
    RectTransform* dotContent = nullptr;

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "RewardRoadPanelComponent"; }
};

}  // namespace mirel
