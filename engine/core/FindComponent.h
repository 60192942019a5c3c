#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/TypeName.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace mirel {

// A part that a screen or cell cannot work without is missing from its node tree.
class MissingPartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The node at `path` below `root` ("Top/Button"; empty is root itself); null when root or the
// node is missing.
inline GameObject* FindNode(const GameObject* root, std::string_view path) { return root ? root->Find(path) : nullptr; }

// The component T on the node at `path` below `root`; null when any of them is missing.
template <typename T>
T* FindComponent(const GameObject* root, std::string_view path) {
    GameObject* node = FindNode(root, path);
    return node ? node->GetComponent<T>() : nullptr;
}

// The node at `path` below `root`; throws MissingPartError naming root's path and `path`.
GameObject& RequireNode(const GameObject* root, std::string_view path);

// The component T on the node at `path` below `root`; throws MissingPartError naming the node's
// path and the type when either is missing.
template <typename T>
T& RequireComponent(const GameObject* root, std::string_view path) {
    GameObject& node = RequireNode(root, path);
    T* component = node.GetComponent<T>();
    if (!component) throw MissingPartError("node '" + node.Path() + "' has no " + DemangledName(typeid(T)));
    return *component;
}

}  // namespace mirel
