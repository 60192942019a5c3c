#pragma once
#include "engine/core/Component.h"

#include <string>

namespace mirel {

class CommonData;
class LanguageManager;
class PanelController;
class SDKManager;

enum class MatchMode { Horizontal = 0, Vertical = 1 };

// Settings the scene gives the start-up component (content "Config/Scene").
struct SceneSettings {
    MatchMode matchMode = MatchMode::Vertical;
    bool IsPadPreset = false;  // the scene marks the device a tablet
    bool IsPad = false;
    bool isDebug = false;
    bool isGM = true;
};

// The start-up component: adapts the canvases, registers the framework's initialisation,
// raises FrameWorkInit and FrameWorkLanuch on its first two frames, runs the launch hook,
// turns taps and focus changes into framework events, and hosts the game's long routines.
class GameLanuch : public Component {
public:
    static inline GameLanuch* instance = nullptr;
    // The widest the canvas grows (width / height) before the screen shows it between bars.
    static constexpr float kWidestCanvas = 3.0f / 4.0f;

    MatchMode matchMode = MatchMode::Vertical;
    bool IsPad = false;
    bool isDebug = false;
    bool isGM = true;
    float beforeTime = 0;
    float exitTime = 0;
    bool IsFramWorkInited = false;
    int AndroidSDKVersion = 0;

    // Builds the one scene: the canvas root with its layers and the start-up component.
    static GameLanuch* CreateScene(const SceneSettings& settings);
    // Reads "Config/Scene" (missing keys keep their defaults); throws AssetError when broken.
    static SceneSettings LoadSceneSettings();

    // Reloads the game: the table and panel singletons are dropped and the start-up runs again.
    void LoadSene(const std::string& sceneName);
    // True when the app may write to shared storage; otherwise asks and answers false.
    bool HasUserAuthorizedPermission();
    // The native layer's splash-ad revenue report: the figure is added to the revenue total.
    void GetSplashAdEcpm(const std::string& value);
    // The platform's focus report.
    void OnApplicationFocus(bool focused);
    void ApplyScreenMatch();
    void LaunchGame();
    const char* TypeName() const override { return "GameLanuch"; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RegisterFrameworkListeners();
    void RemoveFrameworkListeners();
    Routine FirstFrames();
    void TellIfProgressIsNotSaved();
    bool presetPad_ = false;
    bool toldNotSaved_ = false;
    // What RegisterFrameworkListeners put on FrameWorkInit, to take off again on a reload.
    struct Registered {
        CommonData* data = nullptr;
        LanguageManager* language = nullptr;
        PanelController* panels = nullptr;
        SDKManager* sdk = nullptr;
    } registered_;
};

}  // namespace mirel
