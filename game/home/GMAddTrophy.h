#pragma once
#include "engine/core/Component.h"

namespace mirel {

// A developer-panel button that adds `count` trophies (the store keeps them within the road).
class GMAddTrophy : public Component {
public:
    int count = 0;

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "GMAddTrophy"; }

protected:
    void Awake() override;
};

}  // namespace mirel
