/*
 * Registers the Face tool as a component; MakeUpTuMoDrag supplies the dragging.
 */
#include "game/dressup/FaceTuMoDrag.h"

#include "engine/assets/ComponentRegistry.h"

namespace mirel {

MIREL_COMPONENT(FaceTuMoDrag);

}  // namespace mirel
