/*
 * Owns the current asset loader, starts its Init routine and has panel destruction release the
 * loader's unused atlases. The callback is a static member of PanelController, set by the
 * constructor, set again by Init and emptied by the destructor.
 */
#include "game/data/LoaderManager.h"

#include "engine/core/Log.h"
#include "engine/core/Component.h"
#include "game/framework/PanelController.h"
#include "game/framework/RoutineHost.h"
#include "game/framework/PanelController.h"

namespace mirel {

LoaderManager::LoaderManager() {
    PanelController::onPanelDestroyed = [] {
        if (HasInstance() && Instance()->loader) Instance()->loader->UnloadUnUsedAtlas(false);
    };
}

LoaderManager::~LoaderManager() { PanelController::onPanelDestroyed = nullptr; }

void LoaderManager::Init(std::unique_ptr<ILoader> newLoader, Component* host) {
    loader = std::move(newLoader);
    // The loader's bundles and templates are kept only until a panel is destroyed.
    PanelController::onPanelDestroyed = [] {
        if (LoaderManager* manager = LoaderManager::Instance(); manager->loader) manager->loader->UnloadUnUsedAtlas(false);
    };
    if (!host) host = RoutineHost::Get();
    // Without a host the loader is still kept, but its Init routine is not started.
    if (!host) {
        Log::Error("LoaderManager: no start-up component to run the loader's Init on");
        return;
    }
    host->StartCoroutine(loader->Init());
}

}  // namespace mirel
