/*
 * Loads a canvas group's settings from a template, each falling back to its present value; alpha
 * goes through setAlpha, which keeps it within 0..1.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"

namespace mirel {

MIREL_COMPONENT(CanvasGroup);
MIREL_COMPONENT(RectMask2D);

void CanvasGroup::Load(TemplateReader& r) {
    setAlpha(r.Float("alpha", alpha_));
    blocksRaycasts_ = r.Bool("blocksRaycasts", blocksRaycasts_);
    interactable_ = r.Bool("interactable", interactable_);
    ignoreParentGroups_ = r.Bool("ignoreParentGroups", ignoreParentGroups_);
}

void RectMask2D::Load(TemplateReader&) {}

}  // namespace mirel
