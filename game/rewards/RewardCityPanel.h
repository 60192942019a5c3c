#pragma once
#include "game/rewards/RewardScreen.h"

#include <memory>

namespace mirel {

class Template;

// The reward screen of a new city: a title, the city's pictures side by side, a caption and OK.
// Closing raises GameEventType::Rate; once it is destroyed the reward queue shows its next screen.
class RewardCityPanel : public RewardScreen {
    MIREL_PANEL(RewardCityPanel)
public:
    static constexpr const char* kCityItemTemplate = "Corvel/Prefabs/Items/RewardCityItem";

    std::shared_ptr<Template> cityItemTemplate;

    void OnInit() override;
    void Inited() override;
    void OnShow(const PanelPara& para) override;
};

}  // namespace mirel
