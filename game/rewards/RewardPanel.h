#pragma once
#include "game/rewards/RewardScreen.h"

#include <memory>
#include <string>

namespace mirel {

class Template;

// The reward screen of every trophy-road reward but a city, and of the rating gift: a title, a
// row of reward icons and two ways to close it. Closing raises GameEventType::Rate; once it is
// destroyed the reward queue shows its next screen.
class RewardPanel : public RewardScreen {
    MIREL_PANEL(RewardPanel)
public:
    static constexpr const char* kItemTemplate = "Corvel/Prefabs/Items/RewradItem";

    std::shared_ptr<Template> itemTemplate;

    void OnInit() override;
    void OnShow(const PanelPara& para) override;
    void CloseAnimation() override;
    void Destroy(PanelBase* panel, const std::string& name) override;
    // What the screen says was unlocked: a category by its name, an avatar, items, a game mode.
    static std::string Title(const RewardDataItem& entry);

protected:
    void OnDestroy() override { StopListening(); }

private:
    void AddIcon(ThroyRewardType kind, int id);
    GameObject* SpawnIcon();
    void RecycleRewardItem();
    void StopListening();
    bool listening_ = false;
};

}  // namespace mirel
