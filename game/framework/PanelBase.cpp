/*
 * Holds the behaviour panels share: making the template copy, showing and hiding it through its
 * canvas group, and applying the cache policy on close. Close goes by name through
 * PanelController, which calls CloseAnimation on the registered panel; that ends in
 * DestroyThisPanelObj, which broadcasts PanelClose.
 */
#include "game/framework/PanelBase.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/framework/PanelController.h"

#include <stdexcept>

namespace mirel {

// The result is there so that MIREL_REGISTER_PANEL can call this from the initialiser of a static
// bool.
bool PanelBase::Register(const char* name, std::unique_ptr<PanelBase> (*make)()) {
    PanelController::RegisterPanelType(name, make);
    return true;
}

const char* EnumMemberName(PanelOrder e) {
    switch (e) {
        case PanelOrder::Canvas: return "Canvas";
        case PanelOrder::CanvasEffect: return "CanvasEffect";
        case PanelOrder::CanvasWindows: return "CanvasWindows";
        case PanelOrder::CanvasTips: return "CanvasTips";
    }
    return nullptr;
}

// The two members are set only after both checks pass, so a failed Init leaves them null and Show
// and Hide do nothing.
void PanelBase::Init() {
    auto t = Resources::LoadTemplate(resourcePath);
    if (!t) throw AssetError("panel template '" + resourcePath + "' not found");
    GameObject* copy = t->Instantiate(nullptr);
    auto* group = copy->GetComponent<CanvasGroup>();
    if (!group) {
        // Nothing else holds the copy yet, so it has to be destroyed before the throw.
        GameObject::Destroy(copy);
        throw AssetError("panel template '" + resourcePath + "' has no CanvasGroup on its root");
    }
    panelTransform = copy;
    canvasGroup = group;
}

void PanelBase::Show() {
    if (!canvasGroup) return;
    canvasGroup->setAlpha(1);
    canvasGroup->setBlocksRaycasts(true);
}

void PanelBase::Hide() {
    if (!canvasGroup) return;
    canvasGroup->setAlpha(0);
    canvasGroup->setBlocksRaycasts(false);
}

void PanelBase::OpenAnimation() {
    OnShowing();
    if (panelTransform) panelTransform->SetAsLastSibling();
    Show();
    OnShowed();
}

void PanelBase::CloseAnimation() {
    OnClosing();
    Hide();
    OnClosed();
    DestroyThisPanelObj();
}

void PanelBase::Close() { PanelController::Instance()->Close(panelName_); }

void PanelBase::DestroyThisPanelObj() {
    PanelController* pc = PanelController::Instance();
    auto it = pc->panels.find(panelName_);
    if (it == pc->panels.end()) return;
    PanelBase* registered = it->second;
    // A private copy of the name, because Destroy may take this object and panelName_ with it
    // while the broadcast below still needs the text.
    std::string name = panelName_;
    switch (registered->cacheType) {
        case CacheType::RealTime: registered->Destroy(registered, name); break;
        case CacheType::Cache: {
            registered->isCaching = true;
            // Every close schedules its own check; one that finds the panel shown again does nothing.
            Tweens::DelayedCall(5.0f, [p = Ref<PanelBase>(registered)] {
                if (p) p->WaitCaching();
            }).SetTarget(registered);
            break;
        }
        case CacheType::Always: registered->isCaching = true; break;
    }
    // Sent last, because a listener may open a panel, even this one. After RealTime the name is
    // already unregistered and Open builds afresh; for the cached kinds Open finds the entry and
    // clears isCaching.
    EventCenter::Broadcast(PanelEventType::PanelClose, name);
}

void PanelBase::WaitCaching() {
    if (isCaching) Destroy(this, panelName_);
}

void PanelBase::Destroy(PanelBase* panel, const std::string& name) {
    PanelController* pc = PanelController::Instance();
    // Unregistered first, so that Get and Open no longer find a panel that is being taken apart.
    pc->panels.erase(name);
    if (panel->panelTransform) GameObject::Destroy(panel->panelTransform);
    panel->panelTransform = nullptr;
    panel->canvasGroup = nullptr;
    GameObject::Destroy(static_cast<Component*>(panel));
    // Runs before the unload so that assets held only by the loader's caches are already released
    // when unused ones are collected.
    if (PanelController::onPanelDestroyed) PanelController::onPanelDestroyed();
    Resources::UnloadUnusedAssets();
}

void PanelBase::OnClickEventForButton(Button* button, std::function<void()> callback) {
    if (!button) return;
    RectTransform* rt = button->transform();
    // The resting scale is read once, at wiring. With 0.5 a press goes to 0.45 and back to 0.5;
    // reading it on click would pick up a half-shrunk value during a quick second press and leave
    // the button smaller.
    const float s = rt->localScale().x;
    button->onClick().AddListener([rt, s, callback, ref = Ref<Button>(button)] {
        if (!ref) return;
        auto seq = Sequence::Create();
        seq.Append(Tweens::Scale(*rt, 0.9f * s, 0.1f));
        seq.Append(Tweens::Scale(*rt, s, 0.1f));
        seq.AppendCallback(callback);
        seq.SetTarget(ref->gameObject());
    });
}

}  // namespace mirel
