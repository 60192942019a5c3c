/*
 * Shows the reward for a newly opened city. The picture template is loaded once at init; each
 * showing takes the queued entry from the panel parameters, writes the title and fills the content
 * node with one copy of the template per picture id. These copies are plain instances, destroyed
 * and rebuilt on a repeated show, not pooled ones.
 */
#include "game/rewards/RewardCityPanel.h"

#include "engine/core/FindComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/LoaderManager.h"
#include "game/data/LanguageManager.h"
#include "game/rewards/RewardManager.h"
#include "game/widgets/GroupPicture.h"

namespace mirel {

MIREL_REGISTER_PANEL(RewardCityPanel);

void RewardCityPanel::OnInit() {
    resourcePath = "Corvel/Prefabs/Panels/RewardCityPanel";
    cacheType = CacheType::RealTime;
    panelOrder = PanelOrder::CanvasWindows;
    // Without a loader the template simply stays empty; OnShow then still writes the title and
    // leaves out the pictures.
    if (ILoader* loader = LoaderManager::Instance()->loader.get()) cityItemTemplate = loader->LoadPrefab(kCityItemTemplate);
    if (!cityItemTemplate) Log::Errorf("RewardCityPanel: city picture template '{}' not found", kCityItemTemplate);
}

void RewardCityPanel::Inited() {
    RewardScreen::Inited();
    LanguageManager* texts = LanguageManager::Instance();
    if (TitleTxt) TitleTxt->setText(texts->GetText(10027));
}

void RewardCityPanel::OnShow(const PanelPara& para) {
    ShowEntry(para);
    // The city's name and picture ids both come from the trophy-road row, so an entry without one
    // has nothing to show here.
    if (!shownEntry || !shownEntry->trophyRoad) {
        Log::Error("RewardCityPanel: opened without the city reward to show");
        return;
    }
    // The row names the city it opens by its text (as on the road).
    if (rewardTitle)
        rewardTitle->setText(LanguageManager::Instance()->GetText(RewardManager::kNewCityTextId,
                                                                  LanguageManager::Instance()->GetText(shownEntry->trophyRoad->ZhuXianDYY)));
    if (!cityItemTemplate || !rewardContent) return;
    // Shown again while open: the pictures of the new entry replace the old ones.
    for (int i = rewardContent->childCount() - 1; i >= 0; --i) GameObject::Destroy(rewardContent->GetChild(i));
    // Each id is itself the picture name: id 7 shows picture "7" of the "RoadCity" group.
    for (int id : shownEntry->trophyRoad->unlockPartSpecific) {
        GameObject* copy = cityItemTemplate->Instantiate(rewardContent);
        copy->transform().setLocalScale({1, 1, 1});
        GroupPicture::Show(FindComponent<Image>(copy, "Icon"), "RoadCity", std::to_string(id), false);
    }
}

}  // namespace mirel
