#pragma once
#include "game/framework/PanelBase.h"

#include <string>

namespace mirel {

class Text;

// The mediation stand-in's full-screen video: it counts down, grants the reward when the count
// ends, and closes on its close button (closing earlier forfeits the reward). Tapping the video
// counts as a click. Open parameters: unit id, placement, seconds (float).
class RewardedVideoPanel : public PanelBase {
    MIREL_PANEL(RewardedVideoPanel)
public:
    static constexpr const char* kTemplate = "Corvel/Prefabs/Ads/RewardedVideoPanel";

    void OnInit() override;
    void Inited() override;
    void OnShow(const PanelPara& para) override;
    void OpenAnimation() override;
    void CloseAnimation() override;

    int remainingSeconds() const { return remaining_; }

private:
    Routine Countdown();
    void ShowRemaining();

    std::string unitId_, placement_;
    float seconds_ = 0;
    int remaining_ = 0;
    Text* countdown_ = nullptr;
    Text* title_ = nullptr;
};

}  // namespace mirel
