#pragma once
#include "game/framework/SingleTon.h"
#include "game/framework/PanelBase.h"
#include "game/framework/PanelTypes.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace mirel {

// Opens panels by class, puts them into the four layers, keeps the registry by class name,
// re-shows a panel that is already there, and applies the cache policy on close.
class PanelController : public SingleTon<PanelController> {
public:
    using Factory = std::function<std::unique_ptr<PanelBase>()>;
    static void RegisterPanelType(const std::string& name, Factory factory);
    static bool IsPanelType(const std::string& name);

    std::map<std::string, PanelBase*> panels;
    std::map<PanelOrder, GameObject*> panelOrders;
    GameObject* root = nullptr;
    std::vector<PanelItem> panelQueue;
    std::string queuedPanelName;

    // The FrameWorkInit handler: finds the canvas root and its layers, listens for closes.
    void Init();
    template <typename T>
    void Open(const PanelPara& para = {}) { Open(T::kPanelName, para); }
    void Open(const std::string& panelType, const PanelPara& para = {});
    void Close(const std::string& name);
    void OpenPanels(std::vector<PanelItem> list);
    void OnPanelClosed(std::string name);
    PanelBase* Get(const std::string& name) const;
    // Called on every panel destruction, after the copy is gone: the asset loader drops its caches.
    static inline std::function<void()> onPanelDestroyed;
    ~PanelController();

private:
    void Build(const std::string& name, const PanelPara& para);
    bool listening_ = false;
};

}  // namespace mirel

#include "engine/core/TypeRegistry.h"
