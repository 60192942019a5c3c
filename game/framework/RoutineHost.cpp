/*
 * Finds the registered host's game object; null without a host.
 */
#include "game/framework/RoutineHost.h"

#include "engine/core/Component.h"

namespace mirel {

GameObject* RoutineHost::Object() { return host_ ? host_->gameObject() : nullptr; }

}  // namespace mirel
