#include "game/rewards/RewardCityPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/rewards/RewardManager.h"
#include "game/data/LoaderManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/data/LanguageManager.h"
#include "game/framework/PanelController.h"
#include "game/widgets/GroupPicture.h"
#include "game/widgets/PanelPopIn.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundPath.h"

namespace mirel {

MIREL_PANEL(RewardCityPanel);

void RewardCityPanel::OnInit() {
    resourcePath = "Corvel/Prefabs/Panels/RewardCityPanel";
    cacheType = CacheType::RealTime;
    panelOrder = PanelOrder::CanvasWindows;
    if (ILoader* loader = LoaderManager::Instance()->loader.get()) cityItemTemplate = loader->LoadPrefab(kCityItemTemplate);
    if (!cityItemTemplate) Log::Errorf("RewardCityPanel: city picture template '{}' not found", kCityItemTemplate);
}

void RewardCityPanel::Inited() {
    body = panelTransform->Find("Content");
    rewardContent = panelTransform->Find("Content/RewardContent");
    closeButton = FindInPanel<Button>("Content/CloseButton");
    OKButton = FindInPanel<Button>("OKButton");
    okText = FindInPanel<Text>("OKButton/Text");
    TitleTxt = FindInPanel<Text>("TitleTxt");
    rewardTitle = FindInPanel<Text>("RewardTitle");
    LanguageManager* texts = LanguageManager::Instance();
    if (TitleTxt) TitleTxt->setText(texts->GetText(10027));
    if (rewardTitle) rewardTitle->setText(texts->GetText(10061));
    if (okText) okText->setText(texts->GetText(10048));
    OnClickEventForButton(closeButton, [this] { OnClose(); });
    OnClickEventForButton(OKButton, [this] { OnClose(); });
}

void RewardCityPanel::OnShow(const PanelPara& para) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(SoundPath::TOPUP);
    // The title and the button sit outside the body in the template; they pop in with it.
    for (GameObject* part : {body, TitleTxt ? TitleTxt->gameObject() : nullptr, rewardTitle ? rewardTitle->gameObject() : nullptr,
                             OKButton ? OKButton->gameObject() : nullptr})
        PanelPopIn::Play(part);
    shownEntry = nullptr;
    if (!para.empty())
        if (auto* entry = std::any_cast<std::shared_ptr<RewardDataItem>>(&para[0])) shownEntry = *entry;
    if (!shownEntry || !shownEntry->trophyRoad) {
        Log::Error("RewardCityPanel: opened without the city reward to show");
        return;
    }
    if (!cityItemTemplate || !rewardContent) return;
    // Shown again while open: the pictures of the new entry replace the old ones.
    for (int i = rewardContent->childCount() - 1; i >= 0; --i) GameObject::Destroy(rewardContent->GetChild(i));
    for (int id : shownEntry->trophyRoad->unlockPartSpecific) {
        GameObject* copy = cityItemTemplate->Instantiate(rewardContent);
        copy->transform().setLocalScale({1, 1, 1});
        GameObject* icon = copy->Find("Icon");
        GroupPicture::Show(icon ? icon->GetComponent<Image>() : nullptr, "RoadCity", std::to_string(id), false);
    }
}

void RewardCityPanel::OnClose() {
    Close();
    EventCenter::Broadcast(GameEventType::Rate);
}

void RewardCityPanel::Destroy(PanelBase* panel, const std::string& name) {
    PanelBase::Destroy(panel, name);
    RewardManager::Instance()->OnShowRewardPanelLoop();
}

}  // namespace mirel
