/*
 * Keeps the scene tree consistent while nodes are created, moved, switched and destroyed.
 * Ownership travels as a unique_ptr: Detach takes a node out of its parent's list or the scene's
 * roots, and Adopt or AddRoot puts it back. Each node caches whether it and all its ancestors are
 * active, and UpdateActiveInHierarchy pushes a change down the subtree, calling component handlers
 * on the way. Handlers therefore run in the middle of these operations and may change the tree
 * themselves. Destruction notifies the subtree first and frees it afterwards.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace mirel {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// OnDestroy is called by NotifyDestroy and not from here, so that walk has to happen before a node
// is freed.
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> node(new GameObject(std::move(name)));
    GameObject* raw = node.get();
    NoteStructureChange();
    if (parent) {
        // Copying the parent's state first means Adopt finds nothing to change, so a node born
        // under an inactive parent starts inactive without a transition.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->Adopt(std::move(node), -1);
    } else {
        Scene::Active().AddRoot(std::move(node));
    }
    return raw;
}

// The component is owned and knows its node before EnterEnabled, because Awake and OnEnable may
// already use both. On an inactive node EnterEnabled waits until the node becomes active; on a
// node marked for destruction it is not called here.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    NoteStructureChange();
    if (activeInHierarchy_ && !destroyRequested_) c->EnterEnabled();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    NoteStructureChange();
    // A root has no parent to switch it off, so it counts as having an active one.
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

// Recomputes the cached state and stops where it does not change, since everything below depends
// on it only through this node. A child with activeSelf_ false thus stays inactive, with its whole
// subtree untouched, when its parent is switched on.
void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Index loops: a handler may add components or children while we walk.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (now) c->EnterEnabled();
        else c->LeaveEnabled();
        // The nested call that flipped the state has already walked the components and children
        // with the newer value; going on would apply the old one over it.
        if (activeInHierarchy_ != now) return;  // a handler flipped us back
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
}

// Takes ownership and places the child at index; a negative index or one past the end appends. The
// parent link is set before the active state is refreshed, so handlers that run from here see the
// node in its new place.
void GameObject::Adopt(std::unique_ptr<GameObject> child, int index) {
    GameObject* raw = child.get();
    raw->parent_ = this;
    NoteStructureChange();
    if (index < 0 || index > childCount()) children_.push_back(std::move(child));
    else children_.insert(children_.begin() + index, std::move(child));
    raw->UpdateActiveInHierarchy(activeInHierarchy_);
}

// Hands ownership to the caller and leaves the cached active state as it was; whoever inserts the
// node again has to refresh it. The returned pointer must be kept, or the subtree is freed at
// once.
std::unique_ptr<GameObject> GameObject::Detach() {
    NoteStructureChange();
    if (!parent_) return Scene::Active().TakeRoot(this);
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Walks up from the new parent: meeting this node on the way would close a loop in which the
    // nodes own each other.
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) throw std::logic_error("SetParent: '" + name_ + "' cannot become a child of its own subtree");
    // Must be read before Detach, because the matrix depends on the old chain of parents.
    Matrix2D world = transform_.localToWorldMatrix();
    std::unique_ptr<GameObject> self = Detach();
    if (parent) parent->Adopt(std::move(self), -1);
    else {
        Scene::Active().AddRoot(std::move(self));
        // Adopt refreshes the active state for a child, but the root path does not go through it,
        // so it is done here.
        UpdateActiveInHierarchy(true);
    }
    if (worldPositionStays) {
        Matrix2D parentWorld = parent ? parent->transform().localToWorldMatrix() : Matrix2D{};
        // Solves parentWorld * local = world for local, then splits the result into position,
        // scale and angle. With a = 0 and b = 2 the x axis has length 2 and points along y, giving
        // a scale of 2 and a rotation of 90 degrees.
        Matrix2D local = parentWorld.Inverse() * world;
        transform_.setLocalPosition({local.tx, local.ty, transform_.localPosition().z});
        float sx = std::sqrt(local.a * local.a + local.b * local.b);
        float sy = std::sqrt(local.c * local.c + local.d * local.d);
        transform_.setLocalScale({sx, sy, transform_.localScale().z});
        transform_.setLocalRotationZ(std::atan2(local.b, local.a) / kDeg2Rad);
    }
}

int GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : Scene::Active().roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

// The index is the final position, counted after the node has been taken out: moving A in A B C D
// to 2 gives B C A D. Values outside the list are clamped to its ends.
void GameObject::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : Scene::Active().roots_;
    int from = GetSiblingIndex();
    int count = static_cast<int>(list.size());
    index = std::clamp(index, 0, count - 1);
    if (from == index) return;
    NoteStructureChange();
    std::unique_ptr<GameObject> self = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
}

// The large index relies on the clamp in SetSiblingIndex to land on the last place.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void GameObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Follows one name per level, so "Top/Button" first looks for Top among the children and then for
// Button among Top's children. The first sibling with a matching name wins, with no retry in a
// later one of the same name, and inactive nodes are found too.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& child : node->children_)
            if (child->name_ == part) { next = child.get(); break; }
        if (!next) return nullptr;
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node);
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

// Works from the leaves up, so children hear of the destruction before their parent's components.
// A component that was never awoken gets no OnDestroy, and destroyed_ keeps a second walk from
// notifying it again.
void GameObject::NotifyDestroy() {
    for (auto& child : children_) child->NotifyDestroy();
    for (auto& c : components_) {
        if (c->destroyed_) continue;
        c->LeaveEnabled();
        // Set before OnDestroy, so GetComponent no longer returns this component while its handler
        // runs.
        c->destroyed_ = true;
        if (c->awoken_) c->OnDestroy();
    }
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->destroyRequested_) return;
    // The flag lets a node be queued only once and keeps Attach from enabling components added in
    // the meantime.
    object->destroyRequested_ = true;
    Scene::Active().QueueDestroy(object, false);
}

void GameObject::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    Scene::Active().QueueDestroy(component, true);
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (!object) return;
    // Behaviours of this frame may still hold the node: inside a frame it waits for the end.
    if (Scene::Active().inFrame()) return Destroy(object);
    object->destroyRequested_ = true;
    // Handlers run while the node is still linked to its parent; the subtree is freed when the
    // local pointer goes out of scope.
    object->NotifyDestroy();
    std::unique_ptr<GameObject> gone = object->Detach();
}

}  // namespace mirel
