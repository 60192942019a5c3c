/*
 * Loads the game tables in a fixed order, then groups some of their rows by theme, country or
 * category for quick lookup. Init turns a failure into an exception and prepares the save files
 * only after every table has loaded, while LoadTables reports the failure through its result and
 * loadError.
 */
#include "game/data/CommonData.h"

#include "engine/assets/AssetError.h"
#include "game/data/AssetsDataPath.h"
#include "game/data/AssetsPath.h"
#include "game/data/LocalDataManager.h"
#include "game/data/TableManager.h"

namespace mirel {

void CommonData::Init() {
    if (!LoadTables()) throw AssetError(loadError->message());
    LocalDataManager::Instance()->init();
}

bool CommonData::LoadTables() {
    loadError.reset();
    TableManager& tables = *TableManager::Instance();
    // Every table here is one the game cannot play without: one with no rows is broken content.
    auto load = [&](const char* path, auto& target) {
        // The lambda returns true on success, so the && chain below stops at the first failed
        // table and loadError keeps that table's error.
        loadError = tables.LoadTable(path, target);
        if (!loadError && target.empty()) loadError = TableManager::NoRows(path);
        return !loadError;
    };
    bool ok = load(AssetsPath::Language, LanguageTable) && load(AssetsDataPath::PROFILE, dic_HeadImgSelectData) &&
              load(AssetsDataPath::GLOBAL, GlobalTable) && load(AssetsDataPath::COUNTRY, dic_ThemeData) &&
              load(AssetsDataPath::NAME, dic_PlayerNameData) && load(AssetsDataPath::DressUpPath, dic_DressUpEquipTypeData) &&
              load(AssetsDataPath::MakeUpPath, dic_MakeUpEquipTypeData) && load(AssetsDataPath::DressUpThumb, dic_DressUpData) &&
              load(AssetsDataPath::MakeUpThumb, dic_MakeUpData) && load(AssetsDataPath::Win_lose_count, dic_WinLose) &&
              load(AssetsDataPath::NPC_dress, dic_NPCDress) && load(AssetsDataPath::TrophyRoadUnlock, dic_TrophyRoad) &&
              load(AssetsDataPath::Comment, dic_DialogData);
    if (ok) BuildDerivedMaps();
    return ok;
}

// Groups share the row objects with the tables. Rows are appended and nothing is cleared, so this
// must run once: two NPC_dress rows with Scene 3 give group 3 two entries.
void CommonData::BuildDerivedMaps() {
    for (const auto& [id, row] : dic_NPCDress) dic_ThemeNPCDress.GetOrAdd(row->Scene).push_back(row);
    for (const auto& [id, row] : dic_ThemeData) dic_Country.GetOrAdd(row->cityID).push_back(row);
    for (const auto& [id, row] : dic_DressUpData) dic_DressData.GetOrAdd(row->BigEquipTypeID).push_back(row);
    for (const auto& [id, row] : dic_MakeUpData) dic_MakeData.GetOrAdd(row->BigEquipTypeID).push_back(row);
}

}  // namespace mirel
