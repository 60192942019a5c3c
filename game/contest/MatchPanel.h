#pragma once
#include "engine/core/Routine.h"
#include "game/framework/PanelBase.h"

#include <memory>
#include <vector>

namespace mirel {

class Button;
class CanvasGroup;
class HeadAni;
class RectTransform;
class ScrollView;
class Template;
class Text;

// The screen between home and the contest. On its own it picks the contest's country from the
// trophy count and a theme of that country not played lately, searches an opponent, spins the
// strip of the country's theme banners several turns until it rests on the theme, and then
// offers Start, which opens the VS screen. Everything the contest needs is left in the shared
// match state: CountryID, themeID, NPCNameID, NPCHead.
class MatchPanel : public PanelBase {
    MIREL_PANEL(MatchPanel)
public:
    static constexpr const char* kResourcePath = "Corvel/Prefabs/Panels/MatchPanel";
    static inline float timerHeadFind = 1.2f;  // seconds of the opponent search
    static constexpr float kHeadsMoveDelay = 0.5f, kHeadsMoveTime = 0.3f, kStripFadeTime = 0.3f;
    static constexpr int kSearchingTextId = 10007, kFoundTextId = 10068;  // the title before and after the opponent is found
    static constexpr float kStartButtonDelay = 0.3f;

    RectTransform* BGRect = nullptr;
    Text* TitleText = nullptr;
    Button* StartButton = nullptr;
    Text* StartButtonText = nullptr;
    RectTransform* HeadContent = nullptr;
    float SpawnPosY = 0;
    float TargetPosY = -189;
    RectTransform* CityContent = nullptr;
    CanvasGroup* CityContent_CG = nullptr;
    ScrollView* _scrollView = nullptr;
    std::shared_ptr<Template> cityBannerObj;
    std::unique_ptr<HeadAni> playerHead, otherHead;

    int CurrentCountryThemeCount = 0;
    int currentThemeIDIndex = -1;
    int CycleAniCount = 4;
    int scrollCount = 0;
    int refCount = 0;
    float spinStepWait = 0.2f;

    MatchPanel();
    ~MatchPanel() override;

    void OnInit() override;
    void Inited() override;
    void OpenAnimation() override;
    void Destroy(PanelBase* panel, const std::string& name) override;

    // The country from the trophy count, a theme of it, and the strip filled and on its first
    // banner.
    void PickCountryAndTheme();
    // A theme of the list that this country has not had since its themes last ran out.
    void PickTheme(const std::vector<int>& themes);
    // Steps the strip back scrollCount times, then shows Start.
    Routine SpinRoutine();
    void OnStartButton();

protected:
    void OnDestroy() override;

private:
    void InitText();
    void OnOpponentFound();
    void ShowStartButton();
    void StopListening();
    bool listening_ = false;
    bool opponentFound_ = false;
};

}  // namespace mirel
