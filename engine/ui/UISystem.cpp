#include "engine/ui/UISystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

#include <cmath>

namespace mirel {

UISystem& UISystem::Get() {
    static UISystem system;
    return system;
}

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
    scaler->Apply(screenW_, screenH_);
    return root;
}

GameObject* UISystem::canvasRoot() const { return root_.get(); }

CanvasScaler* UISystem::scaler() const { return root_ ? root_->GetComponent<CanvasScaler>() : nullptr; }

float UISystem::scaleFactor() const {
    CanvasScaler* s = scaler();
    return s ? s->scaleFactor() : 1.0f;
}

void UISystem::SetScreenSize(int w, int h) {
    screenW_ = w;
    screenH_ = h;
    if (CanvasScaler* s = scaler()) s->Apply(w, h);
}

void UISystem::OnSceneCleared() {
    root_.reset();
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
    return {s.x, 0, 0, s.y, p.x, p.y};
}

struct DrawWalk {
    float pixelScale;
    DrawList& list;
};

// parentToOutput: the parent's local space to output pixels (the y flip included).
void DrawNode(const GameObject& n, const Matrix2D& parentToOutput, const Rect& parentRect, float alpha, ClipRect clip,
              const DrawWalk& walk) {
    if (!n.activeInHierarchy()) return;
    const RectTransform& rt = n.transform();
    UINodeFrame f;
    f.rect = rt.RectIn(parentRect);
    f.toOutput = parentToOutput * LocalMatrix(rt, parentRect);
    f.pixelScale = walk.pixelScale;
    const auto& components = n.components();
    for (auto& c : components) {
        if (auto* g = ComponentCast<CanvasGroup>(c.get()); g && g->enabled())
            alpha = g->ignoreParentGroups() ? g->alpha() : alpha * g->alpha();
    }
    if (alpha <= 0.0005f) return;
    f.alpha = alpha;
    f.clip = clip;
    bool clips = false;
    for (auto& c : components) {
        Component* comp = c.get();
        if (!comp->enabled()) continue;
        if (auto* g = ComponentCast<Graphic>(comp)) g->Populate(walk.list, f);
        else if (ComponentCast<RectMask2D>(comp)) clips = true;
    }
    if (clips) {
        Vector2 c[4];
        RectCorners(f.toOutput, f.rect, c);
        ClipRect own{std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
                     std::max({c[0].x, c[1].x, c[2].x, c[3].x}), std::max({c[0].y, c[1].y, c[2].y, c[3].y})};
        clip = clip.Intersect(own);
    }
    const int count = n.childCount();
    for (int i = 0; i < count; ++i) DrawNode(*n.GetChild(i), f.toOutput, f.rect, alpha, clip, walk);
}

void RaycastNode(const GameObject& n, const Matrix2D& parentWorld, const Rect& parentRect, bool inClip,
                 ClipRect clip, Vector2 point, GameObject*& hit) {
    if (!n.activeInHierarchy()) return;
    const RectTransform& rt = n.transform();
    Rect rect = rt.RectIn(parentRect);
    Matrix2D world = parentWorld * LocalMatrix(rt, parentRect);
    for (auto& c : n.components())
        if (auto* g = ComponentCast<CanvasGroup>(c.get()); g && g->enabled() && !g->blocksRaycasts()) return;
    bool target = false, clips = false;
    for (auto& c : n.components()) {
        if (!c->enabled()) continue;
        if (auto* g = ComponentCast<Graphic>(c.get()); g && g->raycastTarget()) target = true;
        if (ComponentCast<RectMask2D>(c.get())) clips = true;
    }
    if (target || clips) {
        Vector2 local = world.Inverse().Apply(point);
        bool inside = rect.Contains(local);
        if (target && inside && inClip) hit = const_cast<GameObject*>(&n);
        if (clips && !inside) inClip = false;
    }
    (void)clip;
    for (int i = 0; i < n.childCount(); ++i) RaycastNode(*n.GetChild(i), world, rect, inClip, clip, point, hit);
}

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
    for (auto& t : targets) {
        Component* c = t.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        try {
            fn(*dynamic_cast<Handler*>(c));
        } catch (const std::exception& ex) {
            Log::Errorf("{} on '{}' failed: {}", c->TypeName(), n->Path(), ex.what());
        }
    }
}

}  // namespace

GameObject* UISystem::Raycast(Vector2 point) const {
    GameObject* hit = nullptr;
    for (auto& r : Scene::Active().roots()) RaycastNode(*r, kIdentity, Rect{}, true, ClipRect{}, point, hit);
    return hit;
}

void UISystem::BuildDrawList(DrawList& list) const {
    list.Clear();
    const auto h = static_cast<float>(screenH_);
    const DrawWalk walk{scaleFactor(), list};
    const Matrix2D flip{1, 0, 0, -1, 0, h};  // world (y up) to output pixels (y down)
    for (auto& r : Scene::Active().roots()) DrawNode(*r, flip, Rect{}, 1.0f, ClipRect{}, walk);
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
        if (enter != hover_.get()) {
            Execute<IPointerExitHandler>(hover_.get(), [&](auto& h) { h.OnPointerExit(e); });
            hover_ = enter;
            Execute<IPointerEnterHandler>(enter, [&](auto& h) { h.OnPointerEnter(e); });
        }
    }

    if (Input::GetMouseButtonDown(0)) {
        pressing_ = true;
        e.pressPosition = pos;
        e.delta = {0, 0};
        e.dragging = false;
        e.eligibleForClick = true;
        GameObject* down = HandlerOf<IPointerDownHandler>(over);
        Execute<IPointerDownHandler>(down, [&](auto& h) { h.OnPointerDown(e); });
        clickTarget_ = HandlerOf<IPointerClickHandler>(over);
        pressTarget_ = down ? down : clickTarget_.get();
        dragTarget_ = HandlerOf<IDragHandler>(over);
        e.pointerPress = pressTarget_.get();
    }

    if (pressing_ && Input::GetMouseButton(0) && dragTarget_) {
        if (!e.dragging && Vector2::Distance(pos, e.pressPosition) >= dragThreshold) {
            e.dragging = true;
            e.eligibleForClick = false;
            if (pressTarget_ && pressTarget_.get() != dragTarget_.get()) {
                Execute<IPointerUpHandler>(pressTarget_.get(), [&](auto& h) { h.OnPointerUp(e); });
                pressTarget_.reset();
            }
            Execute<IBeginDragHandler>(dragTarget_.get(), [&](auto& h) { h.OnBeginDrag(e); });
        }
        if (e.dragging && (e.delta.x != 0 || e.delta.y != 0))
            Execute<IDragHandler>(dragTarget_.get(), [&](auto& h) { h.OnDrag(e); });
    }

    if (pressing_ && Input::GetMouseButtonUp(0)) {
        pressing_ = false;
        Execute<IPointerUpHandler>(pressTarget_.get(), [&](auto& h) { h.OnPointerUp(e); });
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
