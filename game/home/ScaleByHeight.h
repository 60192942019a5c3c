#pragma once
#include "engine/core/Component.h"

namespace mirel {

// Scales its node with the height of the parent's rectangle, so a figure fills a tall phone
// screen and still fits a 3:4 one: fromScale at fromHeight and below, toScale at toHeight and
// above, in proportion between them. With coverWidth (a background), never narrower than the
// parent either, so a screen wider than a phone's (3:4) shows no bare sides.
class ScaleByHeight : public Component {
public:
    float fromHeight = 1440, fromScale = 1;
    float toHeight = 1920, toScale = 1;
    bool coverWidth = false;

    float ScaleFor(float height) const;
    // The scale for a parent of this size, for a node `width` wide.
    float ScaleFor(float parentWidth, float parentHeight, float width) const;

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "ScaleByHeight"; }

protected:
    void Awake() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
};

}  // namespace mirel
