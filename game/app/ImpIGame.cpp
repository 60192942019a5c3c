/*
 * Runs the game's own start-up steps. GameLanuch finds this class through the type registry and
 * calls InitGame while it handles FrameWorkInit, after the framework listeners registered before
 * it.
 */
#include "game/app/ImpIGame.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/ads/ARPUCtr.h"
#include "game/app/GameLanuch.h"
#include "game/data/AssetBundleLoader.h"
#include "game/data/LoaderManager.h"
#include "game/data/PlayerPrefsData.h"
#include "game/framework/PanelController.h"

namespace mirel {

MIREL_REGISTER_TYPE(IGame, ImpIGame);

void ImpIGame::InitGame() {
    GameLanuch* launch = GameLanuch::instance;
    // The loader is set up before the loading panel opens.
    LoaderManager::Instance()->Init(std::make_unique<AssetBundleLoader>(), launch);
    // A null launch object only skips the GM panel; the other steps still run.
    if (launch && launch->isGM) {
        if (auto gm = Resources::LoadTemplate("Corvel/Prefabs/GM/GMPanel"))
            gm->Instantiate(Scene::Active().Find("CanvasRoot/CanvasTips"));
        else
            Log::Error("GM panel template 'Corvel/Prefabs/GM/GMPanel' not found");
    }
    PanelController::Instance()->Open("GameLoadingPanel");
    PlayerPrefsData::SetEnterGameCount(PlayerPrefsData::EnterGameCount() + 1);
    ARPUCtr::Instance()->InitArpu();
}

}  // namespace mirel
