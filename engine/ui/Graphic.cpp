/*
 * Holds what all canvas graphics share: telling the tree when layout may need another look,
 * loading the common settings, and drawing with a material. Draw calls DrawWithMaterial only when
 * a material is set, so material_ is dereferenced there without a check.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/render/ShinePass.h"

#include <algorithm>

namespace mirel {

void Graphic::OnEnable() { PreferredSizeMayChange(); }
void Graphic::OnDisable() { PreferredSizeMayChange(); }
void Graphic::PreferredSizeMayChange() { GameObject::NoteChange(); }

void Graphic::Load(TemplateReader& r) {
    // Subclasses go on to load what their preferred size comes from (a sprite, a text).
    PreferredSizeMayChange();
    color_ = r.ColorValue("color", color_);
    raycastTarget_ = r.Bool("raycastTarget", raycastTarget_);
    grey_ = r.Bool("grey", grey_);
}

void Graphic::DrawWithMaterial(DrawList& list, const UINodeFrame& f) {
    // Other materials add no pass here; a subclass's Populate can take grey and outline into
    // account through drawsGrey and OutlineWidth.
    if (material_->shader != ShinePass::kShader) return Populate(list, f);
    // The mark must be taken before Populate, so that it separates this graphic's geometry from
    // what the list already held.
    const DrawList::Mark from = list.mark();
    Populate(list, f);
    ShinePass::Add(list, from, *material_, f.toOutput, f.rect);
}

float Graphic::OutlineWidth() const {
    if (!material_ || material_->shader != kOutlineShader) return 0;
    return std::max(0.0f, material_->GetFloat(kOutlineWidth, 0));
}

Color Graphic::OutlineColor() const { return material_ ? material_->GetColor(kOutlineColor, Color::White()) : Color::White(); }

void RectCorners(const Matrix2D& m, const Rect& r, Vector2 out[4]) {
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.y + r.height});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x + r.width, r.y});
}

}  // namespace mirel
