/*
 * Turns a failed node lookup into an exception whose text tells a null root from a path with no
 * match.
 */
#include "engine/core/FindComponent.h"

namespace mirel {

GameObject& RequireNode(const GameObject* root, std::string_view path) {
    if (!root) throw MissingPartError("no node to look for '" + std::string(path) + "' under");
    GameObject* node = root->Find(path);
    if (!node) throw MissingPartError("node '" + root->Path() + "' has no child '" + std::string(path) + "'");
    return *node;
}

}  // namespace mirel
