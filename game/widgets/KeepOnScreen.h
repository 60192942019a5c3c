#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace mirel {

// Keeps a node and what it shows beneath it (a model's name badge and avatar) wholly on the
// canvas, whatever the screen's shape and wherever its parent moves or shrinks to: after the
// frame's moves it shifts the node back inside by the least amount, and is at its authored place
// whenever that fits or while its parent's centre is itself off the screen. In a template: { "type": "KeepOnScreen", "margin": 12 }.
class KeepOnScreen : public Component {
public:
    float margin = 12;  // canvas units kept clear of the screen's edge

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "KeepOnScreen"; }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    Vector2 shift_{};  // what this adds to the authored anchored position, in the parent's units
};

}  // namespace mirel
