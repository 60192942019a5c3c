#pragma once
#include "game/framework/SingleTon.h"
#include "game/data/BigEquipType.h"
#include "game/data/DialogData.h"
#include "game/data/DressUpData.h"
#include "game/data/DressUpEquipTypeData.h"
#include "game/data/GlobalJsonObject.h"
#include "game/data/HeadImgSelectData.h"
#include "game/data/LanguageInfoJsonObject.h"
#include "game/data/LanguageJsonObject.h"
#include "game/data/MakeUpData.h"
#include "game/data/MakeUpEquipTypeData.h"
#include "game/data/NPCDress.h"
#include "game/data/OrderedMap.h"
#include "game/data/PlayerNameData.h"
#include "game/data/TableLoadError.h"
#include "game/data/ThemeData.h"
#include "game/data/TrophyRoad.h"
#include "game/data/WinLoseCount.h"

#include <memory>
#include <optional>
#include <vector>

namespace mirel {

// Owns every game table for the run. Filled once at start-up, read-only afterwards.
class CommonData : public SingleTon<CommonData> {
public:
    IntTable<LanguageInfoJsonObject> LanguageTable;
    IntTable<HeadImgSelectData> dic_HeadImgSelectData;
    StringTable<GlobalJsonObject> GlobalTable;
    IntTable<ThemeData> dic_ThemeData;
    IntTable<PlayerNameData> dic_PlayerNameData;
    IntTable<DressUpEquipTypeData> dic_DressUpEquipTypeData;  // keyed by category value
    IntTable<MakeUpEquipTypeData> dic_MakeUpEquipTypeData;    // keyed by category value
    IntTable<DressUpData> dic_DressUpData;
    IntTable<MakeUpData> dic_MakeUpData;
    IntTable<WinLoseCount> dic_WinLose;
    IntTable<NPCDress> dic_NPCDress;
    IntTable<TrophyRoad> dic_TrophyRoad;
    IntTable<DialogData> dic_DialogData;

    // The texts of the current language and of English, filled by LanguageManager.
    IntTable<LanguageJsonObject> LanguageData;
    IntTable<LanguageJsonObject> USLanguage;

    // Grouped in table order; a group with no rows has no entry.
    OrderedMap<int, std::vector<std::shared_ptr<NPCDress>>> dic_ThemeNPCDress;  // by theme
    OrderedMap<int, std::vector<std::shared_ptr<ThemeData>>> dic_Country;       // by country
    OrderedMap<BigEquipType, std::vector<std::shared_ptr<DressUpData>>> dic_DressData;
    OrderedMap<BigEquipType, std::vector<std::shared_ptr<MakeUpData>>> dic_MakeData;

    // Gates all event tracking.
    bool analyzeCountry = true;

    // The start-up step: loads the tables in order, builds the groups, prepares the save files.
    // A table that does not load completely stops it there and throws AssetError with the
    // table's message, so the rest of start-up does not run; the failure stays in loadError.
    void Init();
    // The tables and groups alone; false (with loadError set) at the first table that failed.
    bool LoadTables();
    std::optional<TableLoadError> loadError;

private:
    void BuildDerivedMaps();
};

}  // namespace mirel
