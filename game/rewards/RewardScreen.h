#pragma once
#include "game/framework/PanelBase.h"
#include "game/rewards/RewardDataItem.h"

#include <memory>

namespace mirel {

class Button;
class Text;

// What the reward screens share: a body that pops in with the title, the caption and OK, the
// close and OK buttons, and the reward entry shown. Closing raises GameEventType::Rate; once the
// screen is destroyed the reward queue shows its next screen.
class RewardScreen : public PanelBase {
public:
    GameObject* body = nullptr;
    GameObject* rewardContent = nullptr;
    Button* closeButton = nullptr;
    Button* OKButton = nullptr;
    Text* okText = nullptr;
    Text* TitleTxt = nullptr;
    Text* rewardTitle = nullptr;
    std::shared_ptr<RewardDataItem> shownEntry;

    // Finds the shared parts, names the OK button and wires both buttons to close.
    void Inited() override;
    void Destroy(PanelBase* panel, const std::string& name) override;

protected:
    // Plays the reward sound, pops the parts in and takes the entry from the first parameter
    // (null when it is missing).
    void ShowEntry(const PanelPara& para);
    void OnClose();
};

}  // namespace mirel
