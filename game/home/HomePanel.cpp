/*
 * Sets up the home screen and routes its buttons to other panels. Inited finds the nodes, fills in
 * avatar, texts and next reward, and then lets the guide and the reward manager act. While the
 * panel lives, events refresh its language and avatar and may raise the rating prompt. Destroy
 * unsubscribes and marks the pictures on show as preferred in the cache before the base class
 * takes the panel down.
 */
#include "game/home/HomePanel.h"

#include "engine/assets/PictureCache.h"
#include "engine/core/FindComponent.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsMgr.h"
#include "game/data/GameManager.h"
#include "game/rewards/RewardManager.h"
#include "game/data/CommonData.h"
#include "game/data/PlayerPrefsData.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/data/LanguageManager.h"
#include "game/framework/MutiLanguageType.h"
#include "game/framework/PanelController.h"
#include "game/framework/Utility.h"
#include "game/guide/GuideCtr.h"
#include "game/widgets/GroupPicture.h"
#include "game/home/HomeComponent.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundPath.h"

#include <algorithm>
#include <vector>

namespace mirel {

MIREL_REGISTER_PANEL(HomePanel);

void HomePanel::OnInit() {
    resourcePath = kTemplatePath;
    cacheType = CacheType::RealTime;
    panelOrder = PanelOrder::Canvas;
    if (GameManager* gm = GameManager::Instance()) gm->gameScene = GameScene::HomePanel;
    EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, this, &HomePanel::InitText);
    // This is SetCurrentHeadImg, not the SelectCurrentHeadImg that a tap in the avatar grid
    // broadcasts, so trying out avatars there does not change the head shown here.
    EventCenter::AddListener(GameEventType::SetCurrentHeadImg, this, &HomePanel::ShowCurrentHead);
    EventCenter::AddListener(GameEventType::Rate, this, &HomePanel::OnRate);
    listening_ = true;
}

void HomePanel::StopListening() {
    // The flag pairs each removal with the subscriptions made in OnInit, so a repeated call does
    // nothing.
    if (!listening_) return;
    listening_ = false;
    EventCenter::RemoveListener(MutiLanguageType::UpdateMutiLanguage, this, &HomePanel::InitText);
    EventCenter::RemoveListener(GameEventType::SetCurrentHeadImg, this, &HomePanel::ShowCurrentHead);
    EventCenter::RemoveListener(GameEventType::Rate, this, &HomePanel::OnRate);
}

void HomePanel::Inited() {
    StartButton = FindComponent<Button>(panelTransform, "StartButton");
    GameObject* startText = panelTransform->Find("StartButton/Text");
    startButtonText = startText ? startText->GetComponent<Text>() : nullptr;
    headButton = FindComponent<Button>(panelTransform, "LeftContent/HeadButton");
    GameObject* head = panelTransform->Find("LeftContent/HeadButton/HeadItemImg");
    HeadItemImg = head ? head->GetComponent<Image>() : nullptr;
    rewardRoadButton = FindComponent<Button>(panelTransform, "LeftContent/RewardRoadButton");
    _Component = panelTransform->GetComponentInChildren<HomeComponent>(true);

    ShowCurrentHead();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGM(SoundPath::BGM, true);
    if (_Component) _Component->StartLights();
    InitText();

    if (StartButton) StartButton->onClick().AddListener([this] { OnStart(); });
    if (headButton) headButton->onClick().AddListener([] { PanelController::Instance()->Open("HeadSelectPanel"); });
    if (rewardRoadButton) OnClickEventForButton(rewardRoadButton, [this] { OnRewardRoad(); });
    if (_Component && _Component->setButton)
        OnClickEventForButton(_Component->setButton, [] { PanelController::Instance()->Open("SettingPanel"); });

    // OnStart locks the start button while the guide flag is set. If the flag stayed on after the
    // tutorial, the first tap that opened a match would leave the button dead.
    if (PlayerPrefsData::IsGuideComplete()) PlayerPrefsData::SetIsGuide(false);
    GuideCtr::Instance()->Guide_HomeButton();
    // Rewards are judged right away, but showing them is left to a timer that has this panel as
    // its target.
    RewardManager::Instance()->JudgeReward();
    ShowNextReward();
    Utility::TimerSpawn(0, 1, kRewardLoopDelay, [] { RewardManager::Instance()->OnShowRewardPanelLoop(); }).SetTarget(this);
}

void HomePanel::OnShow(const PanelPara&) {
    // Brings back the objects that OnRewardRoad hides.
    if (_Component) _Component->SetHiddenObjectsShown(true);
}

void HomePanel::InitText() {
    LanguageManager* texts = LanguageManager::Instance();
    if (startButtonText) startButtonText->setText(texts->GetText(10001));
    if (_Component && _Component->nextRewardText) _Component->nextRewardText->setText(texts->GetText(10205));
}

void HomePanel::ShowCurrentHead() {
    GroupPicture::Show(HeadItemImg, "profile", std::to_string(PlayerPrefsData::CurrentHeadImg()), false);
}

// A screen whose open was abandoned leaves the home screen as it was, so it stays usable.
void HomePanel::OnStart() {
    PanelController* pc = PanelController::Instance();
    pc->Open("MatchPanel");
    // The tutorial's contest starts once: a second tap must not open a second match.
    if (PlayerPrefsData::IsGuide() && StartButton && pc->Get("MatchPanel")) StartButton->setInteractable(false);
    // This step is reported on every tap, whether or not the match panel opened.
    AnalyticsMgr::Instance()->GuideStep(1);
}

void HomePanel::OnRewardRoad() {
    PanelController* pc = PanelController::Instance();
    pc->Open("RewardRoadPanel");
    // The objects are hidden only if the road panel is really there; otherwise nothing would bring
    // them back while home stays in front.
    if (_Component && pc->Get("RewardRoadPanel")) _Component->SetHiddenObjectsShown(false);
}

// Returns the first reward still ahead of the given trophies. With rewards at 50, 100 and 200, a
// count of 99 gives the one at 100, and exactly 100 already gives the one at 200. The result is
// null only when no row carries a reward.
std::shared_ptr<TrophyRoad> HomePanel::NextReward(int trophies) {
    std::vector<std::shared_ptr<TrophyRoad>> rows;
    for (const auto& [id, row] : CommonData::Instance()->dic_TrophyRoad)
        if (row->unlockPartType != ThroyRewardType::None) rows.push_back(row);
    // The search below needs ascending points. The stable sort keeps table order among equal
    // points, so the earlier row is the one found.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->trophyRoadPoint < b->trophyRoadPoint; });
    if (rows.empty()) return nullptr;
    for (const auto& row : rows)
        if (trophies < row->trophyRoadPoint) return row;
    // Past the last threshold the final reward stays on show: 250 trophies in the example still
    // give the one at 200.
    return rows.back();
}

void HomePanel::ShowNextReward() {
    if (!_Component || !_Component->nextRewardIcon) return;
    if (auto row = NextReward(PlayerPrefsData::TrophyCount()))
        GroupPicture::Show(_Component->nextRewardIcon, "Road", row->ZhuXianLunZhuanTu, false);
}

void HomePanel::OnRate() {
    // The prompt needs more than three plays: a count of 3 is turned away and 4 goes on. Once it
    // has been shown, the stored flag ends the matter.
    if (PlayerPrefsData::HavedRate() || PlayerPrefsData::PlayCount() <= 3) return;
    // Reward screens raise Rate as they close; the prompt waits until the last one is gone.
    if (RewardManager::Instance()->IsShowingRewards()) return;
    PanelController* pc = PanelController::Instance();
    pc->Open("RatePanel");
    // Offered once it has really been shown: a prompt that could not open is offered again.
    if (pc->Get("RatePanel")) PlayerPrefsData::SetHavedRate(true);
}

void HomePanel::Destroy(PanelBase* panel, const std::string& name) {
    // Listeners go first, so no event reaches a panel that is being taken down. The pictures come
    // next, because they are read from nodes that must still exist.
    StopListening();
    KeepPicturesForTheReturn();
    PanelBase::Destroy(panel, name);
}

void HomePanel::KeepPicturesForTheReturn() {
    // Without a node tree there are no images to collect, and the cache's preference is left as it
    // was.
    if (!panelTransform) return;
    // The list holds bare pointers that own nothing; the textures stay alive during the call
    // because the panel's images still hold their sprites. Images that share a texture enter it
    // more than once.
    std::vector<const Texture*> shown;
    for (Image* image : panelTransform->GetComponentsInChildren<Image>(true))
        if (image->sprite() && image->sprite()->texture) shown.push_back(image->sprite()->texture.get());
    PictureCache::Get().Prefer(shown);
}

}  // namespace mirel
