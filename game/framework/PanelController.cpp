/*
 * Opens panels by class name, keeps the registry of built panels and plays a queue of them one
 * after another. Init must have found the canvas root before Open can build anything. Open shows a
 * registered panel again or has Build make one, at once or through a routine with two waits. A
 * closing panel broadcasts PanelClose, which brings control back to OnPanelClosed for the next
 * queue entry.
 */
#include "game/framework/PanelController.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/BrokenContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Component.h"
#include "game/framework/RoutineHost.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"

#include <exception>

namespace mirel {

namespace {
// Local to the function because panel classes register from static initialisers in other source
// files, whose order is not fixed.
std::map<std::string, PanelController::Factory>& Factories() {
    static std::map<std::string, PanelController::Factory> f;
    return f;
}
}  // namespace

// Registering a name again replaces its earlier factory.
void PanelController::RegisterPanelType(const std::string& name, Factory factory) { Factories()[name] = std::move(factory); }

bool PanelController::IsPanelType(const std::string& name) { return Factories().count(name) > 0; }

PanelController::~PanelController() {
    if (listening_) EventCenter::RemoveListener(PanelEventType::PanelClose, this, &PanelController::OnPanelClosed);
}

void PanelController::Init() {
    root = Scene::Active().FindRoot("CanvasRoot");
    panelOrders.clear();
    if (root) {
        panelOrders[PanelOrder::Canvas] = root->Find("Canvas");
        panelOrders[PanelOrder::CanvasEffect] = root->Find("CanvasEffect");
        panelOrders[PanelOrder::CanvasTips] = root->Find("CanvasTips");
        panelOrders[PanelOrder::CanvasWindows] = root->Find("CanvasWindows");
    }
    // Init can run again to pick up a new canvas root; the flag prevents a second listener, which
    // would handle each close twice.
    if (!listening_) EventCenter::AddListener(PanelEventType::PanelClose, this, &PanelController::OnPanelClosed);
    listening_ = true;
}

PanelBase* PanelController::Get(const std::string& name) const {
    auto it = panels.find(name);
    return it == panels.end() ? nullptr : it->second;
}

void PanelController::Open(const std::string& name, const PanelPara& para) {
    if (auto it = panels.find(name); it != panels.end()) {
        PanelBase* p = it->second;
        p->OnShow(para);
        p->OpenAnimation();
        // Turns a cache check still pending from an earlier close into a no-op, since WaitCaching
        // destroys only while this is set.
        p->isCaching = false;
        return;
    }
    Build(name, para);
}

namespace {

// Name and parameters are taken by value because the routine outlives the call to Build and its
// references. The panel may be destroyed during either wait, so its handle is tested again after
// each one.
Routine LoadingBuild(Ref<PanelBase> panel, GameObject* layer, std::string name, PanelPara para) {
    PanelController* pc = PanelController::Instance();
    if (!panel) co_return;
    panel->Init();
    panel->panelTransform->SetParent(layer, false);
    co_await Wait(0.5f);
    if (!panel) co_return;
    panel->Inited();
    co_await Wait(0.5f);
    if (!panel) co_return;
    // Registered only after both half-second waits; until then Get returns null and Close does
    // nothing for this name.
    pc->panels[name] = panel.get();
    panel->OnShow(para);
    panel->OpenAnimation();
}

}  // namespace

void PanelController::Build(const std::string& name, const PanelPara& para) {
    auto factory = Factories().find(name);
    if (factory == Factories().end()) {
        Log::Errorf("PanelController.Open: no panel class '{}'", name);
        return;
    }
    if (!root) {
        Log::Errorf("PanelController.Open('{}'): the canvas root is not there", name);
        return;
    }
    PanelBase* panel = static_cast<PanelBase*>(root->AddComponent(factory->second()));
    panel->panelName_ = name;
    // A failed build is abandoned: the component stays attached but is never registered.
    try {
        // Runs before panelOrder, isLoading and resourcePath are used, so this is the last hook in
        // which a panel can set them.
        panel->OnInit();
        GameObject* layer = panelOrders[panel->panelOrder];
        if (panel->isLoading) {
            if (Component* host = RoutineHost::Get()) host->StartCoroutine(LoadingBuild(panel, layer, name, para));
            return;
        }
        panel->Init();
        panel->panelTransform->SetParent(layer, false);
        panel->Inited();
        // Registered before OnShow and OpenAnimation, so Get already finds the panel from inside
        // those hooks.
        panels[name] = panel;
        panel->OnShow(para);
        panel->OpenAnimation();
    } catch (const AssetError& e) {
        BrokenContent::Stop(e.what());
    } catch (const std::exception& e) {
        Log::Errorf("PanelController.Open('{}') abandoned: {}", name, e.what());
    }
}

void PanelController::Close(const std::string& name) {
    if (auto it = panels.find(name); it != panels.end()) it->second->CloseAnimation();
}

// Replaces any queue still running. The entry on screen stays at the front until its close
// arrives: with A and B queued, closing A removes it and opens B, while closing some other panel C
// changes nothing.
void PanelController::OpenPanels(std::vector<PanelItem> list) {
    panelQueue = std::move(list);
    if (panelQueue.empty()) return;
    queuedPanelName = panelQueue.front().panel;
    Open(panelQueue.front().panel, panelQueue.front().para);
}

void PanelController::OnPanelClosed(std::string name) {
    if (panelQueue.empty() || name != queuedPanelName) return;
    panelQueue.erase(panelQueue.begin());
    if (panelQueue.empty()) return;
    queuedPanelName = panelQueue.front().panel;
    // Copied out of the queue because Open runs panel code, which may change panelQueue.
    PanelItem next = panelQueue.front();
    Open(next.panel, next.para);
}

}  // namespace mirel
