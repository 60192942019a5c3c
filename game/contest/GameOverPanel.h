#pragma once
#include "game/contest/TrophyResult.h"
#include "game/framework/PanelBase.h"

#include <memory>

namespace mirel {

class GameObject;
class Image;
class RectTransform;
class Text;

// The result screen after the verdict: won or lost banner, the trophies added, a bar toward the
// next country and a bubble with a reward that was reached. It has no buttons and closes by
// itself after 7 s, when the dress panel shows its screenshot, share and home buttons.
class GameOverPanel : public PanelBase {
    MIREL_PANEL(GameOverPanel)
public:
    static constexpr float kSelfCloseSeconds = 7;
    static constexpr int kWonTextId = 10066, kLostTextId = 10067;

    GameObject* wonPanel = nullptr;
    GameObject* failPanel = nullptr;
    RectTransform* slider = nullptr;
    RectTransform* sliderFront = nullptr;
    Text* progressText = nullptr;
    Text* addedText = nullptr;  // "+10": the trophies this contest added
    RectTransform* rewardTip = nullptr;
    Image* rewardTipImage = nullptr;
    // The fill is as wide as the masked area it slides in (531), so at fraction f its right end,
    // and the tip above it, sit f of the way along the bar.
    float oriFrontX = -531;  // fill x at fraction 0; x 0 is full
    float tipBaseX = -266;   // tip x at fraction 0
    float tipTravel = 532;   // tip x grows by this from fraction 0 to 1
    int goal = 0;
    bool rewardReached = false;
    std::shared_ptr<TrophyRoad> tipRow;
    TrophySettlement settlement;  // this contest's trophies

    void OnInit() override;
    void Inited() override;
    void OnShow(const PanelPara& para) override;
    void ShowWon();
    void ShowLost();
    void ProgressRoutine(float fraction);

protected:
    void OnDestroy() override;

private:
    void ShowResult(bool won);
    void PlaceFill(float fraction);
    // The banners' words in the player's language.
    void RefreshText();
    bool listening_ = false;
};

}  // namespace mirel
