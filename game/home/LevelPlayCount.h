#pragma once
#include "engine/core/Component.h"

namespace mirel {

class Button;
class Text;

// The developer panel's play-count widget: shows the number of the current contest and can
// count one contest more (the rating prompt waits for the fourth).
class LevelPlayCount : public Component {
public:
    Text* countText = nullptr;
    Button* addButton = nullptr;

    void Refresh();
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "LevelPlayCount"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};

}  // namespace mirel
