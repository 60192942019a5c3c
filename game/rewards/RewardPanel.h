#pragma once
#include "game/rewards/RewardDataItem.h"
#include "game/framework/PanelBase.h"

#include <memory>

namespace mirel {

class Button;
class Template;
class Text;

// The reward screen of every trophy-road reward but a city, and of the rating gift: a title, a
// row of reward icons and two ways to close it. Closing raises GameEventType::Rate; once it is
// destroyed the reward queue shows its next screen.
class RewardPanel : public PanelBase {
public:
    static constexpr const char* kPanelName = "RewardPanel";
    static constexpr const char* kItemTemplate = "Corvel/Prefabs/Items/RewradItem";

    GameObject* body = nullptr;
    GameObject* rewardContent = nullptr;
    Button* closeButton = nullptr;
    Button* OKButton = nullptr;
    Text* TitleTxt = nullptr;
    Text* rewardTitle = nullptr;
    std::shared_ptr<Template> itemTemplate;
    std::shared_ptr<RewardDataItem> shownEntry;

    void OnInit() override;
    void Inited() override;
    void OnShow(const PanelPara& para) override;
    void CloseAnimation() override;
    void Destroy(PanelBase* panel, const std::string& name) override;
    const char* TypeName() const override { return "RewardPanel"; }

protected:
    void OnDestroy() override { StopListening(); }

private:
    void AddIcon(ThroyRewardType kind, int id);
    GameObject* SpawnIcon();
    void RecycleRewardItem();
    void OnClose();
    void StopListening();
    bool listening_ = false;
};

}  // namespace mirel
