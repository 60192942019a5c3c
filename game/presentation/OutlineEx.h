#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace mirel {

class Graphic;

// An outline around an interface graphic, text or picture: the graphic is given an outline
// material (kept when it already has one) and the renderer draws the graphic's outline copy
// over a quad grown by OutlineWidth on every side, so the glyphs or the picture keep their
// size and place. The copy is made once per picture and width, never each frame.
class OutlineEx : public Component {
public:
    OutlineEx() : Component(false) {}

    Color OutlineColor = Color::White();
    int OutlineWidth = 0;  // canvas units

    // Changes the outline of a live component.
    void SetOutline(Color color, int width);

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "OutlineEx"; }

protected:
    void Awake() override;
    void OnEnable() override { Apply(OutlineWidth); }
    // A disabled outline draws nothing: the graphic looks as it would without it.
    void OnDisable() override { Apply(0); }

private:
    void Apply(int width);
    Ref<Graphic> graphic_;
};

}  // namespace mirel
