/*
 * Grants every permission without looking at its name; a request changes no state and is only
 * logged.
 */
#include "engine/platform/Permission.h"

#include "engine/core/Log.h"

namespace mirel {

bool Permission::HasUserAuthorizedPermission(std::string_view) { return true; }

void Permission::RequestUserPermission(std::string_view permission) {
    Log::Infof("Permission: {} is already granted on the desktop", permission);
}

}  // namespace mirel
