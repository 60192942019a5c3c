#pragma once
#include "engine/core/Routine.h"
#include "game/framework/PanelBase.h"

#include <string>

namespace mirel {

class CanvasGroup;
class Image;
class Text;

// The first screen after start-up. It waits for nothing: a light sweeps over the logo, the title
// pops in, the loading bar fills in 2 s, and after about 4.4 s it opens the home panel, closes
// itself and, while the tutorial is due, opens the guide on top. Meanwhile the pictures of the
// home panel (and of the guide, when due) are decoded off the main thread and kept, so the home
// screen opens without decoding them.
class GameLoadingPanel : public PanelBase {
    MIREL_PANEL(GameLoadingPanel)
public:
    // How far the fill travels, from x = -oriPosX to 0.
    static constexpr float oriPosX = 994;
    static constexpr float kHandOverTime = 4.4f;

    GameObject* logo = nullptr;
    GameObject* logoLight = nullptr;
    Image* logoTitle = nullptr;
    GameObject* sliderContent = nullptr;
    CanvasGroup* sliderGroup = nullptr;
    GameObject* loadingBar = nullptr;
    GameObject* sliderIcon = nullptr;
    GameObject* loadingFill = nullptr;
    Text* loadingProgressTxt = nullptr;
    RoutineHandle progressRoutine;

    void OnInit() override;
    void Inited() override;
    void OnShow(const PanelPara& para) override;
    void Update() override;
    void Destroy(PanelBase* panel, const std::string& name) override;

    // The percentage the bar shows for a fill at x: "0%" at -oriPosX, "100%" at 0.
    static std::string ProgressText(float fillX);

private:
    void PlaySequence();
    void StartProgress();
    Routine WriteProgress();
    void HandOver();
};

}  // namespace mirel
