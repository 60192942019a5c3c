/*
 * Decides what the model wears and prepares the wardrobe for a visit. A click enters at
 * OnClickItem, which clears the category, resets its paint or wears the item; the result is kept
 * in the game manager's ThumbItemDic, at most one item per category, and passed to the item cells.
 * The preparing methods fill the game manager's maps from the data tables for the current theme.
 * WearDefaultOutfit needs the cells registered in dic_LittleItem first, because it goes through
 * the same click path.
 */
#include "game/dressup/DressUpMananger.h"

#include "engine/core/Log.h"
#include "game/data/GameConst.h"
#include "game/data/GameManager.h"
#include "game/data/CommonData.h"
#include "game/data/PlayerPrefsData.h"
#include "game/dressup/LittleItem.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/framework/Utility.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

namespace mirel {

namespace {

// An item is offered when its scenes name this theme or hold ALLID. The list borrows plain
// pointers from the table's shared ones and is added to, not replaced, so it relies on
// ResetVisitState having emptied the maps.
template <typename T>
void AppendOffered(std::vector<T*>& list, const std::vector<std::shared_ptr<T>>* items, int themeID) {
    if (!items) return;
    for (const auto& item : *items) {
        const auto& scenes = item->appearScene;
        if (std::find(scenes.begin(), scenes.end(), themeID) != scenes.end() ||
            std::find(scenes.begin(), scenes.end(), GameConst::ALLID) != scenes.end())
            list.push_back(item.get());
    }
}

// A Global setting such as "11000#12000" as numbers; a part that is not a number is reported and left out.
std::vector<int> GlobalIdList(const char* key) {
    std::vector<int> ids;
    const auto* row = CommonData::Instance()->GlobalTable.Find(key);
    if (!row) {
        Log::Errorf("DressUpMananger: the Global table has no \"{}\"", key);
        return ids;
    }
    // For "11000#12000" the first turn reads 11000 and drops six characters, and the second finds
    // no '#', reads 12000 and stops. A trailing '#' just ends the loop, while an empty part
    // between two is reported.
    std::string_view text = (*row)->paraml;
    while (!text.empty()) {
        const size_t hash = text.find('#');
        const std::string_view part = text.substr(0, hash);
        int id = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), id);
        // The parse must use up the whole part, so "12a" is refused rather than read as 12.
        if (ec == std::errc() && end == part.data() + part.size()) ids.push_back(id);
        else Log::Errorf("DressUpMananger: Global \"{}\": \"{}\" is not an item ID", key, part);
        if (hash == std::string_view::npos) break;
        text.remove_prefix(hash + 1);
    }
    return ids;
}

}  // namespace

// The makeup table is asked first, so a key present in both tables gives the side that
// IsMakeUpSide reports. Null means that neither table knows the category.
GameBigTypeDataBase* DressUpMananger::CategoryRecord(BigEquipType category) {
    CommonData* data = CommonData::Instance();
    const int key = static_cast<int>(category);
    if (const auto* make = data->dic_MakeUpEquipTypeData.Find(key)) return make->get();
    if (const auto* dress = data->dic_DressUpEquipTypeData.Find(key)) return dress->get();
    return nullptr;
}

bool DressUpMananger::IsMakeUpSide(BigEquipType category) {
    return CommonData::Instance()->dic_MakeUpEquipTypeData.ContainsKey(static_cast<int>(category));
}

bool DressUpMananger::IsPainted(BigEquipType category) {
    const auto& painted = GameManager::Instance()->TuMoBigType;
    return std::find(painted.begin(), painted.end(), category) != painted.end();
}

LittleItem* DressUpMananger::CellOf(int itemId) {
    const auto& cells = GameManager::Instance()->dic_LittleItem;
    auto it = cells.find(itemId);
    return it == cells.end() ? nullptr : it->second;
}

void DressUpMananger::OnClickItem(GameItemBase* item, bool isDefault) {
    if (!item) return;
    // Set before anything else because WearItem, ResetPaintedCategory and MarkNoneCell read the
    // item from here.
    currentItem = item;
    const BigEquipType category = item->BigEquipTypeID;
    GameBigTypeDataBase* record = CategoryRecord(category);
    if (!record) {
        Log::Errorf("DressUpMananger.OnClickItem: item {} has category {}, which neither category table knows",
                    item->ID, static_cast<int>(category));
        return;
    }
    // DeleteID is the ID of the category's none item. Where wearOrnot is false, choosing it leaves
    // the category without an entry; otherwise the none item is itself recorded as worn.
    if (item->ID == record->DeleteID) {
        if (!record->wearOrnot) {
            ClearByType(category);
            return;
        }
        // The default outfit skips this branch, so WearItem records the none item and selects its
        // cell by OnDefaultSelect.
        if (IsMakeUpSide(category) && !isDefault && IsPainted(category)) {
            ResetPaintedCategory();
            return;
        }
    }
    WearItem(isDefault);
}

// Handles three cases: nothing worn in the category, another item worn, and the worn item clicked
// again, which does nothing unless the category is painted. An item without a cell is reported but
// still recorded as worn.
void DressUpMananger::WearItem(bool isDefault) {
    auto& outfit = GameManager::Instance()->ThumbItemDic;
    GameItemBase* item = currentItem;
    const BigEquipType category = item->BigEquipTypeID;
    auto select = [isDefault](GameItemBase* it) {
        if (LittleItem* cell = CellOf(it->ID)) isDefault ? cell->OnDefaultSelect() : cell->OnSelect();
        else Log::Errorf("DressUpMananger: item {} has no cell in this theme", it->ID);
    };
    auto worn = outfit.find(category);
    if (worn == outfit.end()) {
        // With no entry, the none cell may still carry the mark that ClearByType gave it. When a
        // none item is worn as an entry, the branch below deselects it like any other item.
        MarkNoneCell(false);
        outfit[category] = item;
        select(item);
    } else if (worn->second != item) {
        if (LittleItem* old = CellOf(worn->second->ID)) old->OnDisSelect();
        // The outfit still holds the old item while the new cell is selected. The iterator is used
        // again afterwards, so the cell's handlers must not remove this category's entry.
        select(item);
        worn->second = item;
    } else if (!isDefault && IsPainted(category)) {
        // The colour already worn: its layer stays the newest, so the tool only has to come back
        // to go on painting it (the tray may have slid away for another category or the preview).
        const GameBigTypeDataBase* record = CategoryRecord(category);
        if (record && item->ID != record->DeleteID) {
            EventCenter::Broadcast(GameEventType::SwitchMakeUpTool, category);
            EventCenter::Broadcast(GameEventType::MakeUpContentAni, true);
        }
    }
}

// The none cell is marked even when nothing was worn. MarkNoneCell takes the category from
// currentItem, so currentItem must belong to the category passed in.
void DressUpMananger::ClearByType(BigEquipType category) {
    MarkNoneCell(true);
    auto& outfit = GameManager::Instance()->ThumbItemDic;
    auto worn = outfit.find(category);
    if (worn == outfit.end()) return;
    LittleItem* cell = CellOf(worn->second->ID);
    if (category == BigEquipType::EyeShadow || category == BigEquipType::Face) {
        EventCenter::Broadcast(GameEventType::MakeUpContentAni, false);
        if (cell) cell->WearOutFaceOrShadow();
    }
    if (cell) cell->OnDisSelect();
    // Erased last, since the cell was found through this entry; the next item chosen here then
    // takes WearItem's first branch.
    outfit.erase(worn);
}

// Unlike ClearByType, this leaves the none item in the outfit as the category's entry. Clicking
// none again therefore returns early and does not repeat the WearOut.
void DressUpMananger::ResetPaintedCategory() {
    GameItemBase* none = currentItem;
    auto& outfit = GameManager::Instance()->ThumbItemDic;
    auto worn = outfit.find(none->BigEquipTypeID);
    if (worn != outfit.end() && worn->second->ID == none->ID) return;
    EventCenter::Broadcast(GameEventType::MakeUpContentAni, false);
    if (worn != outfit.end())
        if (LittleItem* old = CellOf(worn->second->ID)) old->OnDisSelect();
    if (LittleItem* cell = CellOf(none->ID)) cell->WearOut();
    outfit[none->BigEquipTypeID] = none;
}

// Does nothing until a first item has been handled, because the category comes from currentItem.
void DressUpMananger::MarkNoneCell(bool on) {
    if (!currentItem) return;
    GameBigTypeDataBase* record = CategoryRecord(currentItem->BigEquipTypeID);
    if (!record) return;
    if (LittleItem* none = CellOf(record->DeleteID)) none->DeleteID(on);
}

// Must run before a new panel registers its menus and cells: these maps hold plain pointers, and
// clearing them later would lose the new entries.
void DressUpMananger::ResetVisitState() {
    GameManager* gm = GameManager::Instance();
    gm->currentMenuContent = MenuContent::DressUp;
    // A visit always starts from nothing worn: the default outfit is put on afresh.
    gm->ThumbItemDic.clear();
    gm->dic_LittleItem.clear();
    gm->dic_DressItemData.clear();
    gm->dic_MakeItemData.clear();
    gm->dic_LittleEquipTypeContent.clear();
    gm->dic_BigEquipTypeContent.clear();
    gm->dic_MenuBigEquipItem.clear();
    currentItem = nullptr;
}

// The flag is lowered in the shared table records themselves, so the unlock outlasts the visit.
// Saved IDs that the table does not hold are skipped.
void DressUpMananger::ApplyTrophyUnlocks() {
    CommonData* data = CommonData::Instance();
    for (int id : PlayerPrefsData::GetDressNeedTrophyItemUnLock())
        if (const auto* row = data->dic_DressUpData.Find(id)) (*row)->needTrophyorNot = false;
    for (int id : PlayerPrefsData::GetMakeNeddTrophyItemUnLock())
        if (const auto* row = data->dic_MakeUpData.Find(id)) (*row)->needTrophyorNot = false;
}

// An unknown theme gives an empty bigType and so two empty menus.
void DressUpMananger::SelectThemeCategories(std::vector<int>& bigType, std::vector<BigEquipType>& dressBigType,
                                            std::vector<BigEquipType>& makeBigType) {
    GameManager* gm = GameManager::Instance();
    CommonData* data = CommonData::Instance();
    const auto* theme = data->dic_ThemeData.Find(gm->themeID);
    bigType = theme ? (*theme)->type : std::vector<int>{};
    if (!theme) Log::Errorf("DressUpMananger: theme {} is not in Table/Country", gm->themeID);
    auto offered = [&bigType](BigEquipType t) {
        return std::find(bigType.begin(), bigType.end(), static_cast<int>(t)) != bigType.end();
    };
    // Walks the table rather than the theme's list: with records of types 3, 1, 2 and a theme
    // offering 2 and 3, the menu is 3, 2. A type that occurs in several records is listed once.
    auto collect = [&offered](const auto& table, std::vector<BigEquipType>& out) {
        out.clear();
        for (const auto& [key, record] : table)
            if (offered(record->typeID) && std::find(out.begin(), out.end(), record->typeID) == out.end())
                out.push_back(record->typeID);
    };
    collect(data->dic_DressUpEquipTypeData, dressBigType);
    collect(data->dic_MakeUpEquipTypeData, makeBigType);
    if (dressBigType.empty() || makeBigType.empty())
        Log::Errorf("DressUpMananger: theme {} offers {} dress and {} makeup categories; it needs at least one of each",
                    gm->themeID, dressBigType.size(), makeBigType.size());
    // The first category becomes both the current and the default one; an empty side keeps its
    // earlier values.
    if (!dressBigType.empty()) gm->CurrentDressBigEquipType = gm->CurrentDressDefaultBigEquipType = dressBigType.front();
    if (!makeBigType.empty()) gm->CurrentMakeBigEquipType = gm->CurrentDefaultMakeBigEquipType = makeBigType.front();
}

// Indexing the map creates a list for each category passed in, so one without items still has an
// empty entry.
void DressUpMananger::BuildThemeItemLists(const std::vector<BigEquipType>& dressBigType,
                                          const std::vector<BigEquipType>& makeBigType) {
    GameManager* gm = GameManager::Instance();
    CommonData* data = CommonData::Instance();
    for (BigEquipType category : dressBigType)
        AppendOffered(gm->dic_DressItemData[category], data->dic_DressData.Find(category), gm->themeID);
    for (BigEquipType category : makeBigType)
        AppendOffered(gm->dic_MakeItemData[category], data->dic_MakeData.Find(category), gm->themeID);
}

std::vector<GameItemBase*> DressUpMananger::CellOrder(std::vector<GameItemBase*> items) {
    // This also covers the empty list, for which front() below would be invalid. With two items
    // only one could move, so there is nothing to shuffle.
    if (items.size() < 3 || PlayerPrefsData::IsGuide()) return items;
    std::vector<GameItemBase*> rest(items.begin() + 1, items.end());
    std::vector<GameItemBase*> order{items.front()};
    for (GameItemBase* item : Utility::ShuffleList(rest)) order.push_back(item);
    return order;
}

// Clicks the none item of each category as a default. Depending on wearOrnot, this either clears
// the category and marks its none cell or records the none item as worn. A category whose none
// item is missing is reported and skipped.
void DressUpMananger::WearDefaultOutfit(const std::vector<BigEquipType>& dressBigType,
                                        const std::vector<BigEquipType>& makeBigType) {
    CommonData* data = CommonData::Instance();
    auto wear = [this](const auto& items, const GameBigTypeDataBase* record, BigEquipType category) {
        if (!record) return;
        const auto* none = items.Find(record->DeleteID);
        if (!none) {
            Log::Errorf("DressUpMananger: the none item {} of category {} is not in its item table", record->DeleteID,
                        EnumMemberName(category));
            return;
        }
        OnClickItem(none->get(), true);
    };
    for (BigEquipType category : dressBigType) wear(data->dic_DressUpData, CategoryRecord(category), category);
    for (BigEquipType category : makeBigType) wear(data->dic_MakeUpData, CategoryRecord(category), category);
}

// Both lists are replaced, and a missing Global row leaves its list empty. The body list depends
// on whether a dress is worn or separate upper and lower pieces.
void DressUpMananger::LoadDefaultIdLists(bool hasDress) {
    GameManager* gm = GameManager::Instance();
    gm->headIDList = GlobalIdList("origin_other");
    gm->bodyIDList = GlobalIdList(hasDress ? "origin_dressup" : "origin_upper_lower");
}

}  // namespace mirel
