/*
 * Shows every reward except a new city: a title and a row of icons. OnShow picks the ids from the
 * trophy-road row or, for the rating gift, from a joined string, and passes each to AddIcon, which
 * takes a pooled copy of the template and lets RewardItem dress it. Closing broadcasts the recycle
 * event that this panel itself listens to, which deactivates the pool's copies.
 */
#include "game/rewards/RewardPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/rewards/RewardItem.h"
#include "game/data/CommonData.h"
#include "game/data/LoaderManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/data/LanguageManager.h"
#include "game/framework/PanelController.h"
#include "game/framework/PoolManager.h"

#include <charconv>
#include <sstream>

namespace mirel {

MIREL_REGISTER_PANEL(RewardPanel);

void RewardPanel::OnInit() {
    resourcePath = "Corvel/Prefabs/Panels/RewardPanel";
    cacheType = CacheType::RealTime;
    panelOrder = PanelOrder::CanvasWindows;
    if (ILoader* loader = LoaderManager::Instance()->loader.get()) itemTemplate = loader->LoadPrefab(kItemTemplate);
    if (!itemTemplate) Log::Errorf("RewardPanel: icon template '{}' not found", kItemTemplate);
    // The listener is bound to this object, so it has to be removed before the panel goes;
    // listening_ records that there is something to remove.
    EventCenter::AddListener(PoolRecycle::RecycleRewardItem, this, &RewardPanel::RecycleRewardItem);
    listening_ = true;
}

void RewardPanel::StopListening() {
    if (!listening_) return;
    listening_ = false;
    EventCenter::RemoveListener(PoolRecycle::RecycleRewardItem, this, &RewardPanel::RecycleRewardItem);
}

void RewardPanel::OnShow(const PanelPara& para) {
    ShowEntry(para);
    if (!shownEntry) {
        Log::Error("RewardPanel: opened without the reward to show");
        return;
    }
    if (TitleTxt) TitleTxt->setText(LanguageManager::Instance()->GetText(10027));
    switch (shownEntry->rewardDataType) {
        case ThroyRewardType::dressitem:
        case ThroyRewardType::makeitem:
        case ThroyRewardType::bigtype:
        case ThroyRewardType::headitem:
            if (shownEntry->trophyRoad)
                for (int id : shownEntry->trophyRoad->unlockPartSpecific) AddIcon(shownEntry->rewardDataType, id);
            break;
        case ThroyRewardType::RateReward: {
            std::stringstream ids(shownEntry->rateDressID);
            // "101#102" gives two icons and an empty string none. An empty part, as in "101##102",
            // is logged and skipped like any other bad one.
            for (std::string part; std::getline(ids, part, '#');) {
                int id = 0;
                auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
                // The end check rejects a part that only begins with a number: "12a" parses as 12
                // but stops before the "a". Numbers too large for an int fail through the error
                // code.
                if (error != std::errc() || end != part.data() + part.size()) {
                    Log::Errorf("RewardPanel: '{}' in the rating gift '{}' is not an item id", part, shownEntry->rateDressID);
                    continue;
                }
                // The gift's items are dress items: their icons are found as a dress reward's.
                AddIcon(ThroyRewardType::dressitem, id);
            }
            break;
        }
        default: break;  // a game model shows its title only
    }
    if (rewardTitle) rewardTitle->setText(Title(*shownEntry));
}

// Most kinds use the text of languageID as it is. For categories the names are joined and put into
// that text, so two of them named Hats and Shoes fill it with "Hats, Shoes".
std::string RewardPanel::Title(const RewardDataItem& entry) {
    LanguageManager* texts = LanguageManager::Instance();
    if (entry.rewardDataType != ThroyRewardType::bigtype || !entry.trophyRoad) return texts->GetText(entry.languageID);
    // The categories by name, in the player's language.
    CommonData* data = CommonData::Instance();
    std::string names;
    for (int id : entry.trophyRoad->unlockPartSpecific) {
        const GameBigTypeDataBase* record = nullptr;
        if (const auto* make = data->dic_MakeUpEquipTypeData.Find(id)) record = make->get();
        else if (const auto* dress = data->dic_DressUpEquipTypeData.Find(id)) record = dress->get();
        if (!record) {
            Log::Errorf("RewardPanel: trophy-road row {} opens category {}, which neither category table knows",
                        entry.trophyRoad->ID, id);
            // An unknown category is left out and the remaining names still make up the title.
            continue;
        }
        if (!names.empty()) names += ", ";
        names += texts->GetText(record->language);
    }
    return texts->GetText(entry.languageID, names);
}

// Returns null when the template, the container or the pooled copy is missing, and AddIcon then
// leaves that icon out.
GameObject* RewardPanel::SpawnIcon() {
    if (!itemTemplate || !rewardContent) return nullptr;
    GameObject* copy = PoolManager::Spawn(itemTemplate, {0, 0, 0});
    if (!copy) return nullptr;
    copy->SetParent(rewardContent, false);
    // Set after the parent, so the copy has scale 1 within the container whatever scale it had
    // before.
    copy->transform().setLocalScale({1, 1, 1});
    return copy;
}

void RewardPanel::AddIcon(ThroyRewardType kind, int id) {
    // The RewardItem is a temporary: its constructor sets the picture on the copy, and nothing
    // needs the object afterwards.
    if (GameObject* copy = SpawnIcon()) RewardItem(copy, kind, id);
}

void RewardPanel::RecycleRewardItem() {
    // Acts on the template's whole pool, not on a list of this panel's icons, so any other user of
    // the same template would lose its copies too.
    if (itemTemplate) PoolManager::DeactivatePool(*itemTemplate);
}

void RewardPanel::CloseAnimation() {
    // Sent before the base class starts closing, while this panel is still registered as a
    // listener.
    EventCenter::Broadcast(PoolRecycle::RecycleRewardItem);
    PanelBase::CloseAnimation();
}

void RewardPanel::Destroy(PanelBase* panel, const std::string& name) {
    // Unregisters before the base class destroys the panel, so a later recycle event cannot call
    // into a dead object. StopListening can be called repeatedly, as its flag makes further calls
    // do nothing.
    StopListening();
    RewardScreen::Destroy(panel, name);
}

}  // namespace mirel
