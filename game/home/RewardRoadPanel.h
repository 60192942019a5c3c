#pragma once
#include "game/framework/PanelBase.h"

#include <vector>

namespace mirel {

class Button;
class GameObject;
class RewardRoadPanelComponent;
class RoadDot;
class Text;

// The trophy road: the reward stops of the road's rows from the bottom up along a bar filled to
// the last stop the trophy count has reached, opened at that stop. The header's map button
// swaps the list for the winding map of every row (HomeRoadPoint) and back; the back button
// returns home. Nothing is granted here.
class RewardRoadPanel : public PanelBase {
    MIREL_PANEL(RewardRoadPanel)
public:
    static constexpr const char* kResourcePath = "Corvel/Prefabs/RewardRoadPanel/RewardRoadPanel";
    static constexpr int kTitleText = 10206, kMapText = 10207, kListText = 10208;

    RewardRoadPanelComponent* _component = nullptr;
    float oriY = 47.1f;          // y of the next stop
    float positionX = 302;       // x of every stop
    float rewardSpace = 600;     // height a reward stop takes
    float dotSpace = 100;        // height a plain point takes
    float totalHeight = 0;
    std::vector<RoadDot*> list_RoadDot;

    Text* titleText = nullptr;
    Text* trophyText = nullptr;
    Button* mapButton = nullptr;
    Text* mapButtonText = nullptr;
    GameObject* listView = nullptr;
    GameObject* mapView = nullptr;

    void OnInit() override;
    void Inited() override;
    void CloseAnimation() override;
    void Destroy(PanelBase* panel, const std::string& name) override;

    void BuildRoad();
    // Shows the winding map instead of the list, or the list again.
    void ShowMap(bool map);

protected:
    void OnDestroy() override;

private:
    void InitText();
    void OnBack();
    void StopListening();
    bool listening_ = false;
};

}  // namespace mirel
