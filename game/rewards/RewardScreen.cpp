/*
 * Holds the behaviour common to the reward screens: it looks up the shared parts, starts them
 * popping in, and hands over to the next reward at the end. Inited runs the node lookups first,
 * because ShowEntry and the buttons use the pointers it fills. Closing then takes two steps:
 * OnClose closes the panel and broadcasts, and Destroy later advances the queue.
 */
#include "game/rewards/RewardScreen.h"

#include "engine/core/FindComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/LanguageManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundPath.h"
#include "game/rewards/RewardManager.h"
#include "game/widgets/PanelPopIn.h"

namespace mirel {

namespace {
constexpr int kOkTextId = 10048;
}

void RewardScreen::Inited() {
    body = FindNode(panelTransform, "Content");
    rewardContent = FindNode(panelTransform, "Content/RewardContent");
    closeButton = FindComponent<Button>(panelTransform, "Content/CloseButton");
    OKButton = FindComponent<Button>(panelTransform, "OKButton");
    okText = FindComponent<Text>(panelTransform, "OKButton/Text");
    TitleTxt = FindComponent<Text>(panelTransform, "TitleTxt");
    rewardTitle = FindComponent<Text>(panelTransform, "RewardTitle");
    if (okText) okText->setText(LanguageManager::Instance()->GetText(kOkTextId));
    OnClickEventForButton(closeButton, [this] { OnClose(); });
    OnClickEventForButton(OKButton, [this] { OnClose(); });
}

// Parts missing from the template reach PanelPopIn::Play as null. The entry is cleared before the
// parameters are read, so a screen shown again without one doesn't keep the earlier reward. The
// pointer form of any_cast gives null instead of throwing when the first parameter has another
// type.
void RewardScreen::ShowEntry(const PanelPara& para) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(SoundPath::TOPUP);
    // The title and the button sit outside the body in the template; they pop in with it.
    for (GameObject* part : {body, TitleTxt ? TitleTxt->gameObject() : nullptr, rewardTitle ? rewardTitle->gameObject() : nullptr,
                             OKButton ? OKButton->gameObject() : nullptr})
        PanelPopIn::Play(part);
    shownEntry = nullptr;
    if (!para.empty())
        if (auto* entry = std::any_cast<std::shared_ptr<RewardDataItem>>(&para[0])) shownEntry = *entry;
}

void RewardScreen::OnClose() {
    Close();
    EventCenter::Broadcast(GameEventType::Rate);
}

// The base teardown comes first, so the queue moves on only after this panel has been through it.
void RewardScreen::Destroy(PanelBase* panel, const std::string& name) {
    PanelBase::Destroy(panel, name);
    RewardManager::Instance()->OnShowRewardPanelLoop();
}

}  // namespace mirel
