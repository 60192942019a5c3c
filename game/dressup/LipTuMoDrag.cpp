/*
 * Runs the shared make-up drag first and then tells the guide, both when the lipstick is pressed
 * and when its drag ends.
 */
#include "game/dressup/LipTuMoDrag.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/guide/GuideCtr.h"

namespace mirel {

MIREL_COMPONENT(LipTuMoDrag);

void LipTuMoDrag::OnPointerDown(PointerEventData& e) {
    MakeUpTuMoDrag::OnPointerDown(e);
    GuideCtr::Instance()->Guide_LipTuMoToolOnPointerDown();
}

void LipTuMoDrag::OnEndDrag(PointerEventData& e) {
    MakeUpTuMoDrag::OnEndDrag(e);
    GuideCtr::Instance()->Guide_ToPreview();  // does nothing unless the guide runs
}

}  // namespace mirel
