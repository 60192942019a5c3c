#pragma once
#include "engine/core/Math.h"
#include "engine/ui/EventInterfaces.h"
#include "game/widgets/BaseItem.h"

namespace mirel {

class Animator;
class Image;
class Text;

// A theme banner of the match panel's strip: the theme's title and picture, posed along the
// strip by the cell's "scroll" animation. Only the banner in the middle shows its picture. In a
// template: { "type": "CityBannerScrollView", "animator": "", "message": "Title", "image": "Banner" }
class CityBannerScrollView : public BaseItem, public IPointerClickHandler {
public:
    static constexpr const char* kScrollState = "scroll";
    static constexpr float kCentreReach = 0.2f;

    Animator* animator = nullptr;
    Text* message = nullptr;
    Image* image = nullptr;
    Color color1{1, 1, 1, 1};
    Color color2{1, 1, 1, 0};
    float currentPosition = 0;

    void UpdateContent(const BaseItemData& item) override;
    void UpdatePosition(float position) override;
    void OnPointerClick(PointerEventData& e) override;

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "CityBannerScrollView"; }

protected:
    void OnEnable() override { UpdatePosition(currentPosition); }
};

}  // namespace mirel
