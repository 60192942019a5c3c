/*
 * Registers the EyeLash tool as a component; MakeUpTuMoDrag supplies the dragging.
 */
#include "game/dressup/EyeLashTuMoDrag.h"

#include "engine/assets/ComponentRegistry.h"

namespace mirel {

MIREL_COMPONENT(EyeLashTuMoDrag);

}  // namespace mirel
