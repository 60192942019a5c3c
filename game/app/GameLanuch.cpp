#include "game/app/GameLanuch.h"

#include "engine/app/FrameLoop.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/BrokenContent.h"
#include "engine/assets/ContentJson.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "game/ads/ARPUCtr.h"
#include "game/ads/SDKManager.h"
#include "game/analytics/AnalyticsMgr.h"
#include "game/analytics/AttributionSDK.h"
#include "game/data/GameConst.h"
#include "game/app/IGame.h"
#include "game/data/CommonData.h"
#include "game/data/LanguageManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/framework/PanelController.h"
#include "game/framework/RoutineHost.h"
#include "game/framework/Tools.h"
#include "game/framework/ToastTip.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace mirel {

SceneSettings GameLanuch::LoadSceneSettings() {
    SceneSettings s;
    auto text = Resources::LoadText("Config/Scene");
    if (!text) return s;
    const std::string file = Resources::ResolveFile("Config/Scene", {".json"});
    nlohmann::json j = ContentJson::Parse(*text, file);
    auto flag = [&](const char* key, bool& out) {
        if (!j.contains(key) || j[key].is_null()) return false;
        if (!j[key].is_boolean()) throw AssetError(file + ": " + key + ": expected true or false");
        out = j[key].get<bool>();
        return true;
    };
    if (j.contains("matchMode")) {
        std::string m = j["matchMode"].is_string() ? j["matchMode"].get<std::string>() : "";
        if (m == "Horizontal") s.matchMode = MatchMode::Horizontal;
        else if (m == "Vertical") s.matchMode = MatchMode::Vertical;
        else throw AssetError(file + ": matchMode: expected \"Horizontal\" or \"Vertical\"");
    }
    s.IsPadPreset = flag("IsPad", s.IsPad) && s.IsPad;
    flag("isDebug", s.isDebug);
    flag("isGM", s.isGM);
    return s;
}

GameLanuch* GameLanuch::CreateScene(const SceneSettings& settings) {
    UISystem::Get().CreateCanvasRoot(0);
    GameObject* node = GameObject::Create("GameLanuch");
    node->SetActive(false);
    auto* g = node->AddComponent<GameLanuch>();
    g->matchMode = settings.matchMode;
    g->presetPad_ = settings.IsPadPreset;
    g->IsPad = settings.IsPadPreset;
    g->isDebug = settings.isDebug;
    g->isGM = settings.isGM;
    GameObject::Create("AttributionSDK", node)->AddComponent<AttributionSDK>();
    node->SetActive(true);  // Awake runs with the scene's settings in place
    return g;
}

void GameLanuch::Awake() {
    instance = this;
    RoutineHost::Set(this);
    NativeBridge::SetReceiver("GameLanuch", [](const std::string& method, const std::string& value) {
        if (method == "GetSplashAdEcpm" && instance) instance->GetSplashAdEcpm(value);
        else Log::Warningf("GameLanuch: no native message '{}'", method);
    });
    ApplyScreenMatch();
    RegisterFrameworkListeners();
    AndroidSDKVersion = NativeBridge::AndroidApiLevel();
}

void GameLanuch::OnDestroy() {
    RoutineHost::Clear(this);
    RemoveFrameworkListeners();
    if (instance != this) return;
    instance = nullptr;
    NativeBridge::ClearReceiver("GameLanuch");
}

void GameLanuch::ApplyScreenMatch() {
    const double w = Screen::width(), h = Screen::height();
    const double diagonal = std::sqrt(w * w + h * h);
    // A density of 0 makes the quotient infinite: such a screen counts as a tablet.
    const double inches = Screen::dpi() > 0 ? diagonal / (3.0 * Screen::dpi()) : std::numeric_limits<double>::infinity();
    if (inches >= 7) IsPad = true;
    const float match = IsPad ? (matchMode == MatchMode::Horizontal ? 0.0f : 1.0f)
                              : (matchMode == MatchMode::Horizontal ? 1.0f : 0.0f);
    // The layout is drawn for 1080x1920: matching one side alone cuts the other on a screen of
    // another shape (a 3:4 screen taken for a phone lost the top and bottom, a tall tablet the
    // sides). The canvases expand instead, so the whole layout shows on every shape, and a screen
    // wider than a tablet's 3:4 (a landscape window) shows the portrait layout between bars.
    for (auto& root : Scene::Active().roots())
        for (CanvasScaler* s : root->GetComponentsInChildren<CanvasScaler>(true)) {
            s->matchWidthOrHeight = match;
            s->screenMatchMode = ScreenMatchMode::Expand;
            s->maxAspect = kWidestCanvas;
        }
}

void GameLanuch::RegisterFrameworkListeners() {
    // Reading each singleton here creates it; the bus calls them in this order.
    registered_ = {CommonData::Instance(), LanguageManager::Instance(), PanelController::Instance(), SDKManager::Instance()};
    EventCenter::AddListener(FrameEventType::FrameWorkInit, registered_.data, &CommonData::Init);
    EventCenter::AddListener(FrameEventType::FrameWorkInit, registered_.language, &LanguageManager::Init);
    EventCenter::AddListener(FrameEventType::FrameWorkInit, registered_.panels, &PanelController::Init);
    registered_.sdk->useTestAds = isDebug;
    EventCenter::AddListener(FrameEventType::FrameWorkInit, registered_.sdk, &SDKManager::Init);
    EventCenter::AddListener(FrameEventType::FrameWorkInit, this, &GameLanuch::LaunchGame);
    IsFramWorkInited = true;
}

// The pointers are only compared: some of them may be freed already.
void GameLanuch::RemoveFrameworkListeners() {
    if (!registered_.data) return;
    EventCenter::RemoveListener(FrameEventType::FrameWorkInit, registered_.data, &CommonData::Init);
    EventCenter::RemoveListener(FrameEventType::FrameWorkInit, registered_.language, &LanguageManager::Init);
    EventCenter::RemoveListener(FrameEventType::FrameWorkInit, registered_.panels, &PanelController::Init);
    EventCenter::RemoveListener(FrameEventType::FrameWorkInit, registered_.sdk, &SDKManager::Init);
    EventCenter::RemoveListener(FrameEventType::FrameWorkInit, this, &GameLanuch::LaunchGame);
    registered_ = {};
}

void GameLanuch::Start() { StartCoroutine(FirstFrames()); }

Routine GameLanuch::FirstFrames() {
    try {
        EventCenter::Broadcast(FrameEventType::FrameWorkInit);
    } catch (const AssetError& e) {
        // Broken shipped content: one readable message and no half-started game.
        BrokenContent::Stop(e.what());
        co_return;
    }
    co_await NextFrame();
    EventCenter::Broadcast(FrameEventType::FrameWorkLanuch);
}

void GameLanuch::LaunchGame() {
    std::string name;
    for (const auto& entry : TypeRegistry::Implementations<IGame>()) name = entry.name;
    if (name.empty()) {
        Log::Error("未检测到IGame启动实例!");
        return;
    }
    for (const auto& entry : TypeRegistry::Implementations<IGame>())
        if (entry.name == name) {
            std::shared_ptr<IGame> game = TypeRegistry::Create<IGame>(entry);
            game->InitGame();
        }
}

void GameLanuch::Update() {
    if (Input::GetMouseButtonDown(0)) EventCenter::Broadcast(FrameEventType::OnMouseClickDown);
    TellIfProgressIsNotSaved();
}

// The store stops saving at start-up (a read-only folder) or in play (a full disk); the player
// hears it once, the log has said why.
void GameLanuch::TellIfProgressIsNotSaved() {
    if (toldNotSaved_ || !IsFramWorkInited || !PlayerPrefs::isOpen() || PlayerPrefs::savesToFile()) return;
    toldNotSaved_ = true;
    PanelController::Instance()->Open(ToastTip::kPanelName, {ToastType::LangID, GameConst::ProgressNotSavedText});
}

void GameLanuch::GetSplashAdEcpm(const std::string& value) { ARPUCtr::Instance()->AddEcpm(value); }

void GameLanuch::OnApplicationFocus(bool focused) {
    if (!focused) {
        beforeTime = static_cast<float>(Time::realtimeSinceStartup());
        EventCenter::Broadcast(FrameEventType::OnAppHome);
        if (IsFramWorkInited) {
            AnalyticsMgr::Instance()->UserProoerty();
            ARPUCtr::Instance()->Arpu();
        }
    } else {
        exitTime = static_cast<float>(Time::realtimeSinceStartup()) - beforeTime;
        EventCenter::Broadcast(FrameEventType::OnAppBack, exitTime);
    }
}

bool GameLanuch::HasUserAuthorizedPermission() { return Tools::HasUserAuthorizedPermission(); }

void GameLanuch::LoadSene(const std::string& sceneName) {
    Log::Infof("LoadSene {}", sceneName);
    // The start-up of the new scene registers its own handlers; these would reach the objects
    // dropped here and launch the game a second time.
    RemoveFrameworkListeners();
    CommonData::SetInstance(nullptr);
    PanelController::SetInstance(nullptr);
    SceneSettings settings{matchMode, presetPad_, presetPad_, isDebug, isGM};
    Scene::Active().UnloadForReload();
    // The new scene is built once the old one is gone.
    Scene::Active().RunAfterFrame([settings] { GameLanuch::CreateScene(settings); });
}

}  // namespace mirel
