#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/framework/PanelTypes.h"

#include <functional>
#include <string>

namespace mirel {

class GameObject;
class CanvasGroup;
class Button;

// A screen: this component on the canvas root plus a copy of the panel's template.
// Life: OnInit → Init (copy) → Inited → OnShow(para) → OpenAnimation; CloseAnimation → cache policy.
class PanelBase : public Component {
public:
    std::string resourcePath;
    GameObject* panelTransform = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    CacheType cacheType = CacheType::RealTime;
    PanelOrder panelOrder = PanelOrder::Canvas;
    bool isCaching = false;
    bool isLoading = false;

    // The class name the panel is registered under ("HomePanel").
    const std::string& panelName() const { return panelName_; }

    virtual void OpenAnimation();
    virtual void CloseAnimation();
    virtual void OnInit() {}
    virtual void Inited() {}
    virtual void OnShow(const PanelPara& para) { (void)para; }
    virtual void OnShowing() {}
    virtual void OnShowed() {}
    virtual void OnClosing() {}
    virtual void OnClosed() {}
    // Forgets the panel: registry entry, copy and component, then the loader caches.
    virtual void Destroy(PanelBase* panel, const std::string& name);
    // Wires a button with the press animation: shrink to 0.9 and back in 0.2 s, then the call.
    virtual void OnClickEventForButton(Button* button, std::function<void()> callback);

    // Makes the copy of the template; throws when it cannot (no template, no canvas group).
    void Init();
    void Close();
    void DestroyThisPanelObj();
    void Show();
    void Hide();

protected:
    // A component on a node of the panel's copy, by path; null when either is missing.
    template <typename T>
    T* FindInPanel(const char* path) const {
        GameObject* n = panelTransform ? panelTransform->Find(path) : nullptr;
        return n ? n->template GetComponent<T>() : nullptr;
    }

private:
    friend class PanelController;
    void WaitCaching();
    std::string panelName_;
};

}  // namespace mirel
