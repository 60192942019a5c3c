#pragma once
#include "engine/core/Component.h"

namespace mirel {

// Scales its node with the height of the parent's rectangle, so a figure fills a tall phone
// screen and still fits a 3:4 one: fromScale at fromHeight and below, toScale at toHeight and
// above, in proportion between them.
class ScaleByHeight : public Component {
public:
    float fromHeight = 1440, fromScale = 1;
    float toHeight = 1920, toScale = 1;

    float ScaleFor(float height) const;

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "ScaleByHeight"; }

protected:
    void Awake() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
};

}  // namespace mirel
