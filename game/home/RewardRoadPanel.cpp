/*
 * Builds the reward stops from the trophy-road table, sizes the bar and the content to match, and
 * switches between list and map. Inited finds the nodes, shows the list, calls BuildRoad and then
 * InitText, which needs the finished stops to set their titles. Later language events repeat
 * InitText alone. Whether mapView is active is the one record of which view is open, read by the
 * map button and its label.
 */
#include "game/home/RewardRoadPanel.h"

#include "engine/assets/Template.h"
#include "engine/core/FindComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/CommonData.h"
#include "game/data/LanguageManager.h"
#include "game/data/PlayerPrefsData.h"
#include "game/framework/EventCenter.h"
#include "game/framework/MutiLanguageType.h"
#include "game/framework/PanelController.h"
#include "game/home/HomeRoadPoint.h"
#include "game/home/RewardRoadPanelComponent.h"
#include "game/home/RoadDot.h"

#include <string>

namespace mirel {

MIREL_REGISTER_PANEL(RewardRoadPanel);

void RewardRoadPanel::OnInit() {
    resourcePath = kResourcePath;
    cacheType = CacheType::RealTime;
    panelOrder = PanelOrder::Canvas;
    EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, this, &RewardRoadPanel::InitText);
    listening_ = true;
}

// Reached from both Destroy and OnDestroy; the flag lets the listener be removed once.
void RewardRoadPanel::StopListening() {
    if (!listening_) return;
    listening_ = false;
    EventCenter::RemoveListener(MutiLanguageType::UpdateMutiLanguage, this, &RewardRoadPanel::InitText);
}

void RewardRoadPanel::OnDestroy() {
    StopListening();
    PanelBase::OnDestroy();
}

void RewardRoadPanel::Destroy(PanelBase* panel, const std::string& name) {
    StopListening();
    PanelBase::Destroy(panel, name);
}

void RewardRoadPanel::Inited() {
    // Without its references the panel has nothing to show: the open is abandoned with the reason.
    _component = &RequireComponent<RewardRoadPanelComponent>(panelTransform, "");
    titleText = FindComponent<Text>(panelTransform, "Header/Title");
    trophyText = FindComponent<Text>(panelTransform, "Header/Trophies/Count");
    mapButton = FindComponent<Button>(panelTransform, "Header/MapButton");
    mapButtonText = FindComponent<Text>(panelTransform, "Header/MapButton/Text");
    listView = panelTransform->Find("Road");
    mapView = panelTransform->Find("Map");
    if (_component->backButton) OnClickEventForButton(_component->backButton, [this] { OnBack(); });
    if (mapButton) OnClickEventForButton(mapButton, [this] { ShowMap(!(mapView && mapView->activeSelf())); });
    if (trophyText) trophyText->setText(std::to_string(PlayerPrefsData::TrophyCount()));
    ShowMap(false);
    BuildRoad();
    InitText();
}

void RewardRoadPanel::InitText() {
    LanguageManager* texts = LanguageManager::Instance();
    if (titleText) titleText->setText(texts->GetText(kTitleText));
    if (mapButtonText) mapButtonText->setText(texts->GetText(mapView && mapView->activeSelf() ? kListText : kMapText));
    for (RoadDot* stop : list_RoadDot) stop->ShowTitles();
}

void RewardRoadPanel::ShowMap(bool map) {
    if (mapView) mapView->SetActive(map);
    if (listView) listView->SetActive(!map);
    if (mapButtonText) mapButtonText->setText(LanguageManager::Instance()->GetText(map ? kListText : kMapText));
}

// Must run once per panel object, since it continues from the members oriY and totalHeight and
// appends to list_RoadDot. A reward, a plain point and a reward put stops at 47.1 and 47.1 + 600 +
// 100 = 747.1, with totalHeight at 1300.
void RewardRoadPanel::BuildRoad() {
    RewardRoadPanelComponent& c = *_component;
    const int trophies = PlayerPrefsData::TrophyCount();
    for (const auto& [id, row] : CommonData::Instance()->dic_TrophyRoad) {
        if (row->unlockPartType == ThroyRewardType::None) {
            // Plain points get no object in the list, just a gap between stops.
            oriY += dotSpace;
            totalHeight += dotSpace;
            continue;
        }
        GameObject* copy = c.roadDot->Instantiate(c.dotContent->gameObject());
        auto* stop = copy->GetComponent<RoadDot>();
        if (!stop) throw MissingPartError(c.roadDot->path() + ": the stop template has no RoadDot");
        stop->OnStart(row, positionX, oriY);
        oriY += rewardSpace;
        totalHeight += rewardSpace;
        list_RoadDot.push_back(stop);
    }
    const float height = panelTransform->transform().rect().height;
    c.content->setOffsetMax({0, totalHeight - height - rewardSpace});
    // The space above the last stop is left out: for a totalHeight of 1300 the track is 700 long,
    // the distance from 47.1 to 747.1.
    c.slider_backGround->setSizeDelta({28, totalHeight - rewardSpace});
    float reachedY = 0;
    for (RoadDot* stop : list_RoadDot) {
        // Stopping at the first unreached stop relies on rows in rising order of points. An exact
        // match counts as reached: 100 trophies against 50, 100 and 150 end at the second stop.
        // With none reached, reachedY stays 0.
        if (trophies < stop->trophyRoad->trophyRoadPoint) break;
        reachedY = stop->mRect->anchoredPosition().y;
    }
    c.slider_front->setOffsetMin({0, 0});
    // For a fill stretched over the track, this takes off the track's length and adds reachedY, so
    // the fill ends up reachedY high.
    c.slider_front->setOffsetMax({0, rewardSpace - totalHeight + reachedY});
    // The higher the reached stop, the further down the content moves, which brings that stop into
    // view.
    c.content->setLocalPosition({0, totalHeight - height - reachedY, 0});
}

void RewardRoadPanel::CloseAnimation() {
    // The pooled dots must leave before the panel's objects go, or they would be lost with the
    // content. The map may well be hidden behind the list at this point.
    if (mapView)
        if (auto* map = mapView->GetComponentInChildren<HomeRoadPoint>(true)) map->ReturnDots();
    PanelBase::CloseAnimation();
}

void RewardRoadPanel::OnBack() {
    PanelController* pc = PanelController::Instance();
    // Home opens before this panel closes, so a screen is there to take over.
    pc->Open("HomePanel");
    pc->Close(kPanelName);
}

}  // namespace mirel
