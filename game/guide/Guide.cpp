#include "game/guide/Guide.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/UISystem.h"
#include "game/guide/GuideConfig.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace mirel {

MIREL_COMPONENT(Guide);

Guide::Guide() = default;
Guide::~Guide() = default;

void Guide::Awake() {
    maskImage_ = gameObject()->GetComponent<CutoutMask>();
    if (!maskImage_) Log::Errorf("Guide on '{}' has no CutoutMask to draw with", gameObject()->Path());
    config_ = std::make_unique<GuideConfig>(*this);
}

void Guide::OnDestroy() { config_.reset(); }

void Guide::Update() {
    if (!started_) {
        config_->Begin();
        started_ = true;
    } else {
        config_->Tick();
    }
    PlaceHole();
}

void Guide::FocusOn(GameObject* target, Shape shape, std::function<void()> onTargetClick) {
    target_ = target;
    onTargetClick_ = std::move(onTargetClick);
    rectHole_ = shape == Shape::Rect;
    if (shape != Shape::Rect) FillScreen();
    PlaceHole();
}

void Guide::Unfocus() {
    target_.reset();
    onTargetClick_ = nullptr;
    PlaceHole();
}

void Guide::FillScreen() { rectHole_ = false; }

void Guide::SetGuideMIngRaycast(bool on) {
    if (maskImage_) maskImage_->setRaycastTarget(on);
}

bool Guide::catchesTaps() const { return maskImage_ && maskImage_->raycastTarget(); }

void Guide::PlaceHole() {
    if (!maskImage_) return;
    GameObject* t = target_.get();
    if (!t) {
        maskImage_->ClearHole();
        return;
    }
    // The target's corners in the veil's own space: the hole is drawn there.
    Vector3 world[4];
    t->transform().GetWorldCorners(world);
    const RectTransform& own = *transform();
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const Vector3& w : world) {
        Vector2 p = own.InverseTransformPoint({w.x, w.y});
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    const Rect box{x0 - kHolePadding, y0 - kHolePadding, x1 - x0 + 2 * kHolePadding, y1 - y0 + 2 * kHolePadding};
    if (rectHole_) {
        maskImage_->SetRectHole(box);
    } else {
        // The circle through the corners of the padded box: the whole control shows.
        maskImage_->SetCircleHole(box.center(), 0.5f * std::hypot(box.width, box.height));
    }
}

bool Guide::ForwardsTapTo(const GameObject& target) const {
    for (const GameObject* p = &target; p; p = p->parent())
        if (p == target_.get()) return true;
    return false;
}

void Guide::OnPointerClick(PointerEventData& e) {
    GameObject* t = target_.get();
    if (!t) return;
    // Anything else under the finger (the overlay itself first) is passed over; with the target
    // not among the hits the tap is swallowed.
    const std::vector<GameObject*> hits = UISystem::Get().RaycastAll(e.position);
    if (std::find(hits.begin(), hits.end(), t) == hits.end()) return;
    // The control's receivers may refocus the overlay: the callback is this focus's.
    std::function<void()> callback = onTargetClick_;
    UISystem::SendPointerClick(t, e);
    if (callback) callback();
}

}  // namespace mirel
