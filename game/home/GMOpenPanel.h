#pragma once
#include "engine/core/Component.h"

#include <string>

namespace mirel {

class GM;

// A developer-panel button that opens a screen the shipped flow never opens on its own (the age
// gate), folding the developer panel first. In a template: { "type": "GMOpenPanel", "panel": "AgePanel", "gm": "" }
class GMOpenPanel : public Component {
public:
    std::string panel;
    GM* gm = nullptr;

    void OnClick();

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "GMOpenPanel"; }

protected:
    void Awake() override;
};

}  // namespace mirel
