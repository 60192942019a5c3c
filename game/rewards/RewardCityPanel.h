#pragma once
#include "game/rewards/RewardDataItem.h"
#include "game/framework/PanelBase.h"

#include <memory>

namespace mirel {

class Button;
class Template;
class Text;

// The reward screen of a new city: a title, the city's pictures side by side, a caption and OK.
// Closing raises GameEventType::Rate; once it is destroyed the reward queue shows its next screen.
class RewardCityPanel : public PanelBase {
public:
    static constexpr const char* kPanelName = "RewardCityPanel";
    static constexpr const char* kCityItemTemplate = "Corvel/Prefabs/Items/RewardCityItem";

    GameObject* body = nullptr;
    GameObject* rewardContent = nullptr;
    Button* closeButton = nullptr;
    Button* OKButton = nullptr;
    Text* okText = nullptr;
    Text* TitleTxt = nullptr;
    Text* rewardTitle = nullptr;
    std::shared_ptr<Template> cityItemTemplate;
    std::shared_ptr<RewardDataItem> shownEntry;

    void OnInit() override;
    void Inited() override;
    void OnShow(const PanelPara& para) override;
    void Destroy(PanelBase* panel, const std::string& name) override;
    const char* TypeName() const override { return "RewardCityPanel"; }

private:
    void OnClose();
};

}  // namespace mirel
