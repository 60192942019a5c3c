/*
 * Runs a scene's UI: scales the canvas root to the screen, turns pointer input into handler calls
 * and turns the node tree into a draw list. OnPreUpdate applies the scale and then processes the
 * pointer; OnFrame rebuilds the layouts. Raycasts and drawing both go parents before children, in
 * child order, so what is drawn later also wins the hit. A raycast recurses over the live tree,
 * while drawing replays a flat copy that is redone when the structure count moves. Handlers are
 * looked up from the hit node towards its root and share one PointerEventData that lasts across
 * frames.
 */
#include "engine/ui/UISystem.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/BrokenContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

namespace mirel {

UISystem& UISystem::Get() {
    static UISystem system;
    return system;
}

// Registration comes before the early return, so it happens on every call; once a root exists, a
// later call returns it and ignores match.
GameObject* UISystem::CreateCanvasRoot(float match) {
    Scene::Active().AddSystem(this);
    if (root_) return root_.get();
    GameObject* root = GameObject::Create("CanvasRoot");
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = match;
    for (const char* name : kLayers) {
        GameObject* layer = GameObject::Create(name, root);
        layer->transform().setAnchors({0, 0}, {1, 1});
        layer->transform().setSizeDelta({0, 0});
        layer->AddComponent<Canvas>();
    }
    root_ = root;
    // Scales at once from the stored screen size, so the factor is right before the first
    // OnPreUpdate.
    scaler->Apply(screenW_, screenH_);
    return root;
}

GameObject* UISystem::canvasRoot() const { return root_.get(); }

CanvasScaler* UISystem::scaler() const { return root_ ? root_->GetComponent<CanvasScaler>() : nullptr; }

float UISystem::scaleFactor() const {
    CanvasScaler* s = scaler();
    return s ? s->scaleFactor() : 1.0f;
}

// The size is stored even without a root; CreateCanvasRoot applies it when one is made.
void UISystem::SetScreenSize(int w, int h) {
    screenW_ = w;
    screenH_ = h;
    if (CanvasScaler* s = scaler()) s->Apply(w, h);
}

// The flat copy holds raw node and component pointers, so it must be redone before the next draw.
// A press in progress is dropped without an up or end-drag event.
void UISystem::OnSceneCleared() {
    root_.reset();
    flattened_ = false;
    pressTarget_.reset();
    clickTarget_.reset();
    dragTarget_.reset();
    hover_.reset();
    pressing_ = false;
}

void UISystem::OnPreUpdate() {
    if (CanvasScaler* s = scaler()) s->Apply(screenW_, screenH_);
    ProcessPointer();
}

void UISystem::OnFrame() { RebuildLayouts(); }

namespace {

const Matrix2D kIdentity{};

// RectTransform::LocalMatrixIn without the sine and cosine for the usual unrotated node: the
// same matrix, and the walks below make one for every node every frame.
Matrix2D LocalMatrix(const RectTransform& rt, const Rect& parentRect) {
    if (rt.localRotationZ() != 0) return rt.LocalMatrixIn(parentRect);
    Vector2 p = rt.LocalPositionIn(parentRect);
    Vector3 s = rt.localScale();
    // With no rotation only scale and position remain: scale (2, 2) at position (10, 5) takes the
    // point (1, 1) to (12, 7).
    return {s.x, 0, 0, s.y, p.x, p.y};
}

// hit ends as the top-most target under the point; every target hit is added to all, when given,
// bottom-most first.
void RaycastNode(const GameObject& n, const Matrix2D& parentWorld, const Rect& parentRect, bool inClip,
                 ClipRect clip, Vector2 point, GameObject*& hit, std::vector<GameObject*>* all) {
    if (!n.activeInHierarchy()) return;
    const RectTransform& rt = n.transform();
    Rect rect = rt.RectIn(parentRect);
    Matrix2D world = parentWorld * LocalMatrix(rt, parentRect);
    // An enabled group that lets raycasts through hides this node and its whole subtree, whatever
    // the groups further down say.
    for (auto& c : n.components())
        if (auto* g = ComponentCast<CanvasGroup>(c.get()); g && g->enabled() && !g->blocksRaycasts()) return;
    bool target = false, clips = false;
    for (auto& c : n.components()) {
        if (!c->enabled()) continue;
        if (auto* g = ComponentCast<Graphic>(c.get()); g && g->raycastTarget()) target = true;
        if (ComponentCast<RectMask2D>(c.get())) clips = true;
    }
    // The matrix is inverted only for nodes that need the test. Taking the point into the node's
    // own space keeps the rectangle upright there, so rotated nodes are hit exactly.
    if (target || clips) {
        Vector2 local = world.Inverse().Apply(point);
        bool inside = rect.Contains(local);
        if (target && inside && inClip) {
            // Overwriting is what makes the top-most target win, since later nodes in the walk lie
            // over earlier ones.
            hit = const_cast<GameObject*>(&n);
            if (all) all->push_back(hit);
        }
        // inClip is a by-value parameter, so a miss here shuts out the descendants and leaves the
        // siblings alone.
        if (clips && !inside) inClip = false;
    }
    (void)clip;
    for (int i = 0; i < n.childCount(); ++i) RaycastNode(*n.GetChild(i), world, rect, inClip, clip, point, hit, all);
}

// Finds the nearest node, from n itself upwards, with an active handler of this type; null when n
// is null or no node up to the root has one.
template <typename Handler>
GameObject* HandlerOf(GameObject* n) {
    for (; n; n = n->parent())
        for (auto& c : n->components())
            if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return n;
    return nullptr;
}

template <typename Handler, typename Fn>
void Execute(GameObject* n, Fn&& fn) {
    if (!n) return;
    // Handlers may add or remove components: walk a copy.
    std::vector<Ref<Component>> targets;
    for (auto& c : n->components())
        if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) targets.emplace_back(c.get());
    // An earlier handler may have removed or disabled a later one, so each is checked again just
    // before its call. An ordinary exception is logged and the remaining handlers still run.
    for (auto& t : targets) {
        Component* c = t.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        try {
            fn(*dynamic_cast<Handler*>(c));
        } catch (const AssetError& ex) {
            BrokenContent::Stop(ex.what());
        } catch (const std::exception& ex) {
            Log::Errorf("{} on '{}' failed: {}", c->TypeName(), n->Path(), ex.what());
        }
    }
}

}  // namespace

GameObject* UISystem::Raycast(Vector2 point) const {
    GameObject* hit = nullptr;
    for (auto& r : Scene::Active().roots()) RaycastNode(*r, kIdentity, Rect{}, true, ClipRect{}, point, hit, nullptr);
    return hit;
}

std::vector<GameObject*> UISystem::RaycastAll(Vector2 point) const {
    GameObject* hit = nullptr;
    std::vector<GameObject*> all;
    for (auto& r : Scene::Active().roots()) RaycastNode(*r, kIdentity, Rect{}, true, ClipRect{}, point, hit, &all);
    // The walk collects bottom-most first, and callers are promised nearest first.
    std::reverse(all.begin(), all.end());
    return all;
}

void UISystem::SendPointerClick(GameObject* target, PointerEventData& e) {
    Execute<IPointerClickHandler>(target, [&](auto& h) { h.OnPointerClick(e); });
}

// Inline in both walks: it runs for every node of the screen, every frame.
[[gnu::always_inline]] inline bool UISystem::DrawAt(uint32_t i, bool leaf, DrawList& list, UINodeFrame& f) const {
    DrawEntry& e = drawEntries_[i];
    // Slot depth holds what the parent left. It is current because parents are drawn before their
    // children and fill slot depth + 1.
    const WalkState& parent = walkStates_[e.depth];
    float alpha = parent.alpha;
    // Groups multiply: a parent at 0.5 and a group at 0.5 give 0.25. One that ignores its parents
    // starts afresh, so 0.8 stays 0.8, also over earlier groups on the same node.
    for (uint32_t k = e.firstGroup; k < e.endGroup; ++k) {
        const CanvasGroup* g = drawGroups_[k];
        if (g->enabled()) alpha = g->ignoreParentGroups() ? g->alpha() : alpha * g->alpha();
    }
    // False makes both walks pass over the subtree, so a descendant group that ignores its parents
    // does not show under a transparent node.
    if (alpha <= 0.0005f) return false;
    // Nodes of a subtree skipped while it was transparent are placed when they show.
    if (e.placedIn != placeEpoch_) {
        Matrix2D local;
        e.node->transform().PlaceIn(parent.rect, e.rect, local);
        e.toOutput = parent.toOutput * local;
        e.placedIn = placeEpoch_;
    }
    // One frame object serves the whole walk, so everything that differs by node is set again
    // here; pixelScale stays as BuildDrawList set it.
    f.rect = e.rect;
    f.toOutput = e.toOutput;
    f.alpha = alpha;
    f.clip = parent.clip;
    // Masks are only noted here. The node's own graphics, even those after the mask in component
    // order, are drawn with the parent's clip.
    bool clips = false;
    for (uint32_t p = e.firstPart; p < e.endPart; ++p) {
        const DrawPart& part = drawParts_[p];
        if (!part.component->enabled()) continue;
        if (part.mask) clips = true;
        else static_cast<Graphic*>(part.component)->Draw(list, f);
    }
    if (leaf) return true;
    WalkState& self = walkStates_[e.depth + 1];
    self.toOutput = f.toOutput;
    self.rect = f.rect;
    self.alpha = alpha;
    self.clip = f.clip;
    if (clips) {
        Vector2 c[4];
        RectCorners(f.toOutput, f.rect, c);
        // The clip is upright on the output, so a rotated mask clips to its bounding box: a 10 by
        // 10 mask turned 45 degrees clips to about 14.1 by 14.1.
        ClipRect own{std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
                     std::max({c[0].x, c[1].x, c[2].x, c[3].x}), std::max({c[0].y, c[1].y, c[2].y, c[3].y})};
        self.clip = f.clip.Intersect(own);
    }
    return true;
}

void UISystem::FlattenAndDraw(const GameObject& n, uint32_t depth, bool draw, DrawList& list, UINodeFrame& f) const {
    if (!n.activeInHierarchy()) return;
    // DrawAt reads slot depth and writes depth + 1 through references, so the vector must grow
    // before it runs.
    if (walkStates_.size() < depth + 2) walkStates_.resize(depth + 2);
    const auto index = static_cast<uint32_t>(drawEntries_.size());
    const auto firstGroup = static_cast<uint32_t>(drawGroups_.size());
    const auto firstPart = static_cast<uint32_t>(drawParts_.size());
    // Disabled components are copied too, since DrawAt reads the enabled flags; toggling one then
    // needs no new copy.
    for (auto& c : n.components()) {
        Component* comp = c.get();
        if (ComponentCast<Graphic>(comp)) drawParts_.push_back({comp, false});
        else if (auto* g = ComponentCast<CanvasGroup>(comp)) drawGroups_.push_back(g);
        else if (ComponentCast<RectMask2D>(comp)) drawParts_.push_back({comp, true});
    }
    // The subtree's end is not known yet and is filled in after the children. BuildDrawList has
    // already moved the epoch on, so placedIn 0 marks the node as not placed.
    drawEntries_.push_back({&n, depth, 0, firstGroup, static_cast<uint32_t>(drawGroups_.size()), firstPart,
                            static_cast<uint32_t>(drawParts_.size()), 0, Matrix2D{}, Rect{}});
    const int count = n.childCount();
    // A transparent subtree is still copied, for the frames that show it again.
    if (draw) draw = DrawAt(index, count == 0, list, f);
    for (int i = 0; i < count; ++i) FlattenAndDraw(*n.GetChild(i), depth + 1, draw, list, f);
    // Reached by index because the children's push_back calls may have moved the vector. A node at
    // 3 with two leaf children ends at 6; a leaf at 3 ends at 4.
    drawEntries_[index].end = static_cast<uint32_t>(drawEntries_.size());
}

void UISystem::BuildDrawList(DrawList& list) const {
    list.Clear();
    const bool reflatten = !flattened_ || flattenedAt_ != GameObject::structureCount();
    // Height counts because the root matrix flips y by it; the width does not enter that matrix.
    // Raising the epoch outdates every kept place without touching the entries.
    if (reflatten || placedAt_ != GameObject::changeCount() || placedHeight_ != screenH_) {
        placedAt_ = GameObject::changeCount();
        placedHeight_ = screenH_;
        ++placeEpoch_;
    }
    if (walkStates_.empty()) walkStates_.resize(2);
    // The roots' parent: world (y up) to output pixels (y down).
    walkStates_[0] = {Matrix2D{1, 0, 0, -1, 0, static_cast<float>(screenH_)}, Rect{}, 1.0f, ClipRect{}};
    UINodeFrame f;
    f.pixelScale = scaleFactor();

    // A frame after the tree's shape changed copies it while drawing it: one walk, as before
    // there was a copy, and not a copy followed by a walk.
    if (reflatten) {
        drawEntries_.clear();
        drawParts_.clear();
        drawGroups_.clear();
        for (auto& r : Scene::Active().roots()) FlattenAndDraw(*r, 0, true, list, f);
        flattenedAt_ = GameObject::structureCount();
        flattened_ = true;
        return;
    }
    const auto count = static_cast<uint32_t>(drawEntries_.size());
    // Stepping by one enters a subtree and jumping to end passes over it: a transparent node 3
    // that ends at 6 moves i straight to 6.
    for (uint32_t i = 0; i < count;) {
        const DrawEntry& e = drawEntries_[i];
        const bool leaf = e.end == i + 1;
        // A leaf with nothing to draw has no place to work out; a transparent node hides its subtree.
        if ((leaf && e.firstPart == e.endPart) || DrawAt(i, leaf, list, f)) ++i;
        else i = e.end;
    }
}

void UISystem::ProcessPointer() {
    const Vector2 pos = Input::mousePosition();
    PointerEventData& e = pointer_;
    e.delta = pos - e.position;
    e.position = pos;

    // The scene under a pointer that stays still and does not press is not looked at again:
    // a finger has no hover, and a frame should not pay a raycast for nothing.
    const bool moved = e.delta.x != 0 || e.delta.y != 0;
    GameObject* over = nullptr;
    if (moved || Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0)) {
        over = Raycast(pos);
        e.pointerCurrentRaycast = over;
        GameObject* enter = HandlerOf<IPointerEnterHandler>(over);
        // Handler nodes are compared, not the raw hits, so moving between children of one handler
        // sends neither exit nor enter.
        if (enter != hover_.get()) {
            Execute<IPointerExitHandler>(hover_.get(), [&](auto& h) { h.OnPointerExit(e); });
            hover_ = enter;
            Execute<IPointerEnterHandler>(enter, [&](auto& h) { h.OnPointerEnter(e); });
        }
    }

    if (Input::GetMouseButtonDown(0)) {
        pressing_ = true;
        e.pressPosition = pos;
        // A finger may land far from where the last one lifted; without this the jump would count
        // as movement.
        e.delta = {0, 0};
        e.dragging = false;
        e.eligibleForClick = true;
        GameObject* down = HandlerOf<IPointerDownHandler>(over);
        Execute<IPointerDownHandler>(down, [&](auto& h) { h.OnPointerDown(e); });
        clickTarget_ = HandlerOf<IPointerClickHandler>(over);
        // Without a down handler the click target stands in, so it still receives the up event if
        // it handles one.
        pressTarget_ = down ? down : clickTarget_.get();
        dragTarget_ = HandlerOf<IDragHandler>(over);
        e.pointerPress = pressTarget_.get();
    }

    if (pressing_ && Input::GetMouseButton(0) && dragTarget_) {
        // With the threshold at 10, a press at (100, 100) becomes a drag at (106, 108), exactly 10
        // away. From then on the press no longer counts as a click.
        if (!e.dragging && Vector2::Distance(pos, e.pressPosition) >= dragThreshold) {
            e.dragging = true;
            e.eligibleForClick = false;
            // A press target other than the drag target gets its up event now and is forgotten, so
            // the release does not send a second one.
            if (pressTarget_ && pressTarget_.get() != dragTarget_.get()) {
                Execute<IPointerUpHandler>(pressTarget_.get(), [&](auto& h) { h.OnPointerUp(e); });
                pressTarget_.reset();
            }
            Execute<IBeginDragHandler>(dragTarget_.get(), [&](auto& h) { h.OnBeginDrag(e); });
        }
        if (e.dragging && (e.delta.x != 0 || e.delta.y != 0))
            Execute<IDragHandler>(dragTarget_.get(), [&](auto& h) { h.OnDrag(e); });
    }

    // A release whose press was dropped by a scene clear finds pressing_ false and sends nothing.
    if (pressing_ && Input::GetMouseButtonUp(0)) {
        pressing_ = false;
        Execute<IPointerUpHandler>(pressTarget_.get(), [&](auto& h) { h.OnPointerUp(e); });
        // The raycast is repeated because OnPointerUp may have changed the tree. The click needs
        // the release to lead to the same handler node, though not to the same child.
        if (e.eligibleForClick && clickTarget_ && HandlerOf<IPointerClickHandler>(Raycast(pos)) == clickTarget_.get())
            Execute<IPointerClickHandler>(clickTarget_.get(), [&](auto& h) { h.OnPointerClick(e); });
        if (e.dragging) Execute<IEndDragHandler>(dragTarget_.get(), [&](auto& h) { h.OnEndDrag(e); });
        e.dragging = false;
        pressTarget_.reset();
        clickTarget_.reset();
        dragTarget_.reset();
    }
}

}  // namespace mirel
