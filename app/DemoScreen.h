#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace mirel {

class Text;
class GameObject;

// The screen shown until the game's own screens exist: a picture, a bilingual label, a button
// that changes it and a list of fifty cells to scroll.
class DemoScreen : public Component {
public:
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "DemoScreen"; }

protected:
    void Start() override;

private:
    Ref<Text> label_;
    Ref<GameObject> button_, listContent_;
    int taps_ = 0;
};

}  // namespace mirel
