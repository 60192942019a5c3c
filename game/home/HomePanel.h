#pragma once
#include "game/framework/PanelBase.h"

#include <memory>

namespace mirel {

class Button;
class HomeComponent;
class Image;
class Text;
struct TrophyRoad;

// The hub of the game: the player's avatar, the next trophy-road reward, the light show and
// the way to a contest, the avatar choice, the trophy road and the settings. Every set-up grants
// the rewards reached since the last one and, half a second later, starts showing their screens.
class HomePanel : public PanelBase {
    MIREL_PANEL(HomePanel)
public:
    static constexpr float kRewardLoopDelay = 0.5f;
    static constexpr const char* kTemplatePath = "Corvel/Prefabs/Panels/HomePanel";

    Button* StartButton = nullptr;
    Text* startButtonText = nullptr;
    Button* headButton = nullptr;
    Image* HeadItemImg = nullptr;
    Button* rewardRoadButton = nullptr;
    HomeComponent* _Component = nullptr;

    void OnInit() override;
    void Inited() override;
    void OnShow(const PanelPara& para) override;
    void Destroy(PanelBase* panel, const std::string& name) override;

    // The badge shows the first reward row not reached yet, or the last reward row when all are.
    void ShowNextReward();
    static std::shared_ptr<TrophyRoad> NextReward(int trophies);
    // The one-time rating prompt, once the third contest has ended.
    void OnRate();

protected:
    void OnDestroy() override { StopListening(); }

private:
    void InitText();
    void ShowCurrentHead();
    void OnStart();
    void OnRewardRoad();
    void StopListening();
    // Every contest ends here: its pictures are kept first while the other screens come and go.
    void KeepPicturesForTheReturn();
    bool listening_ = false;
};

}  // namespace mirel
