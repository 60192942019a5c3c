/*
 * Registers the EyeShadow tool as a component; MakeUpTuMoDrag supplies the dragging.
 */
#include "game/dressup/EyeShadowTuMoDrag.h"

#include "engine/assets/ComponentRegistry.h"

namespace mirel {

MIREL_COMPONENT(EyeShadowTuMoDrag);

}  // namespace mirel
