#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/PanelTypes.h"

#include <functional>
#include <memory>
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

    // Makes `name` a panel class that PanelController.Open builds with `make` (see MIREL_PANEL).
    static bool Register(const char* name, std::unique_ptr<PanelBase> (*make)());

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

private:
    friend class PanelController;
    void WaitCaching();
    std::string panelName_;
};

}  // namespace mirel

// The first line of a panel class's body: the class name becomes its panel name (what
// PanelController.Open takes) and its TypeName. MIREL_REGISTER_PANEL(Type) in the panel's .cpp
// makes the class known to the panel manager.
#define MIREL_PANEL(Type)                                            \
public:                                                              \
    static constexpr const char* kPanelName = #Type;                 \
    const char* TypeName() const override { return kPanelName; }

#define MIREL_REGISTER_PANEL(Type)                                                            \
    static const bool MIREL_CONCAT(mirel_panel_, __LINE__) =                                  \
        ::mirel::PanelBase::Register(Type::kPanelName, [] { return std::unique_ptr<::mirel::PanelBase>(std::make_unique<Type>()); })
