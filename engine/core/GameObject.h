#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace mirel {

class Scene;

// A node of the scene tree: a name, an active flag, a rectangle, ordered children and components.
// A node is owned by its parent (or by the scene when it is a root).
class GameObject : public Object {
public:
    // Creates a node under parent, or a scene root when parent is null.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    RectTransform& transform() { return transform_; }
    const RectTransform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool destroyRequested() const { return destroyRequested_; }

    GameObject* parent() const { return parent_; }
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const { return children_.at(static_cast<size_t>(index)).get(); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Path of names below this node ("Top/Button"); empty path is this node.
    GameObject* Find(std::string_view path) const;
    // Full path from the scene root ("CanvasRoot/Canvas/HomePanel(Clone)").
    std::string Path() const;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component) {
        Component* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Counts changes to the tree's shape: nodes created, moved, activated or removed, components
    // attached or removed. Walks that keep a flat copy of the tree (the draw list) redo it when
    // the count moves.
    static uint64_t structureCount() { return structure_; }
    // Counts every change: the shape, rectangles, and what components report through NoteChange
    // (a picture or a text that asks for another size). Work derived from the tree, such as the
    // layout, may skip a frame in which the count has not moved.
    static uint64_t changeCount() { return changes_; }
    static void NoteChange() { ++changes_; }

    // Destroyed at the end of the frame, with its subtree.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Destroyed now; only for tear-down outside the frame.
    static void DestroyImmediate(GameObject* object);

private:
    friend class Scene;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);
    void NotifyDestroy();
    std::unique_ptr<GameObject> Detach();
    void Adopt(std::unique_ptr<GameObject> child, int index);

    static void NoteStructureChange() {
        ++structure_;
        ++changes_;
    }
    inline static uint64_t structure_ = 0, changes_ = 0;
    std::string name_;
    RectTransform transform_{this};
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
};

}  // namespace mirel
