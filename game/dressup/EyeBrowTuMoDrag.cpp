/*
 * Registers the EyeBrow tool as a component; MakeUpTuMoDrag supplies the dragging.
 */
#include "game/dressup/EyeBrowTuMoDrag.h"

#include "engine/assets/ComponentRegistry.h"

namespace mirel {

MIREL_COMPONENT(EyeBrowTuMoDrag);

}  // namespace mirel
