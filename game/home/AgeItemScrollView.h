#pragma once
#include "game/widgets/BaseItem.h"

namespace mirel {

class Animator;
class Button;
class Text;

// A digit cell of an age wheel, posed along the wheel by its "scroll" animation. The cell that
// holds the wheel's selection tells the age gate its digit, and whether that digit rests in the
// middle. In a template:
//   { "type": "AgeItemScrollView", "animator": "", "message": "Text", "button": "", "isShiAge": true }
class AgeItemScrollView : public BaseItem {
public:
    static constexpr const char* kScrollState = "scroll";
    static constexpr float kMiddleReach = 0.1f;

    Animator* animator = nullptr;
    Text* message = nullptr;
    Button* button = nullptr;
    bool selected = false;
    bool isShiAge = false;  // a cell of the tens wheel
    float currentPosition = 0;

    void UpdateContent(const BaseItemData& item) override;
    void UpdatePosition(float position) override;

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "AgeItemScrollView"; }

protected:
    void Start() override;
    void OnEnable() override { UpdatePosition(currentPosition); }
};

}  // namespace mirel
