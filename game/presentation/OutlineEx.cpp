/*
 * Drives a graphic's outline through two material values, colour and width. Awake secures a
 * material with the outline shader, and enabling, disabling or SetOutline then writes the values.
 */
#include "game/presentation/OutlineEx.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace mirel {

MIREL_COMPONENT(OutlineEx);

void OutlineEx::Load(TemplateReader& r) {
    OutlineColor = r.ColorValue("OutlineColor", OutlineColor);
    OutlineWidth = r.Int("OutlineWidth", OutlineWidth);
    if (OutlineWidth < 0) r.Fail("OutlineWidth", "must not be negative");
}

void OutlineEx::Awake() {
    Graphic* g = gameObject()->GetComponent<Graphic>();
    if (!g) return;
    graphic_ = g;
    // A material with another shader is replaced, since Apply writes values meant for the outline
    // shader.
    if (!g->material() || g->material()->shader != Graphic::kOutlineShader) {
        auto m = std::make_shared<Material>();
        m->name = "OutlineEx";
        m->shader = Graphic::kOutlineShader;
        g->setMaterial(std::move(m));
    }
}

void OutlineEx::SetOutline(Color color, int width) {
    OutlineColor = color;
    OutlineWidth = width < 0 ? 0 : width;
    // While disabled, only the fields change; OnEnable writes them to the material later.
    if (isActiveAndEnabled()) Apply(OutlineWidth);
}

// The width is a parameter so that OnDisable can write 0 while OutlineWidth keeps its value for
// the next enable.
void OutlineEx::Apply(int width) {
    Graphic* g = graphic_.get();
    if (!g || !g->material()) return;
    Material& m = *g->material();
    m.SetColor(Graphic::kOutlineColor, OutlineColor);
    m.SetFloat(Graphic::kOutlineWidth, static_cast<float>(width));
}

}  // namespace mirel
