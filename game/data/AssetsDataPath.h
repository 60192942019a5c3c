/*
 * Holds the path strings that pick which templates, picture bundles and tables are read. The
 * strings must match the packed content, while the constant names are free to differ from them. A
 * table constant loads nothing by itself: CommonData::LoadTables names each one and decides the
 * real loading order.
 */
#pragma once

namespace mirel {

// Resource names the game loads by path: object templates, picture groups and tables.
struct AssetsDataPath {
    static constexpr const char* TIP = "Corvel/Prefabs/Tip/Tip";
    static constexpr const char* HeartFx = "Corvel/Prefabs/Fx/HeartFx";
    static constexpr const char* Player = "Corvel/Prefabs/Items/Player";
    static constexpr const char* RoleItem = "Corvel/Prefabs/Items/RoleItem";
    static constexpr const char* RoleMakeTuMoItem = "Corvel/Prefabs/Items/RoleMakeTuMoItem";
    static constexpr const char* LittleTypeContent = "Corvel/Prefabs/Items/LittleTypeContent";
    static constexpr const char* BigTypeContent = "Corvel/Prefabs/Items/BigTypeContent";
    static constexpr const char* LittleItem = "Corvel/Prefabs/Items/LittleItem";
    static constexpr const char* MenuItem = "Corvel/Prefabs/Items/MenuItem";
    // The last part of the path differs from the constant's name, so a path can't be worked out
    // from its constant.
    static constexpr const char* RewardItemPrefab = "Corvel/Prefabs/Items/RewradItem";
    static constexpr const char* RewardCityItemPrefab = "Corvel/Prefabs/Items/RewardCityItem";
    static constexpr const char* Dialog = "Corvel/Prefabs/Items/Dialog";
    static constexpr const char* Emjoi = "Corvel/Prefabs/Items/Emjoi";

    // Picture groups: bundles "thumb/<group in lower case>.bytes".
    static constexpr const char* ProfileAB = "profile";
    // Capitals are harmless in a group name, because AssetBundleLoader::GetBundle lowers the file
    // name: this one opens "thumb/dressupmenuicon.bytes".
    static constexpr const char* DressUpMenuIconAB = "DressUpMenuIcon";
    static constexpr const char* DressUpMenuIconBGAB = "DressUpMenuIconBG";
    static constexpr const char* UnLockBigType = "UnLockBigType";
    static constexpr const char* MakeUpMenuIconAB = "MakeUpMenuIcon";
    static constexpr const char* MakeUpMenuIconBGAB = "MakeUpMenuIconBG";
    static constexpr const char* RoadAB = "Road";
    static constexpr const char* RoadCityAB = "RoadCity";
    static constexpr const char* LipstickToolAB = "lipstick_tool";
    static constexpr const char* EmjoiAB = "Emjoi";

    // Tables, in the order they are loaded (the language list comes first, see AssetsPath).
    static constexpr const char* PROFILE = "Table/avatar";
    static constexpr const char* GLOBAL = "Table/Global";
    static constexpr const char* COUNTRY = "Table/Country";
    static constexpr const char* NAME = "Table/name";
    // The two Path tables hold categories, and the two Thumb tables below hold the wardrobe items
    // that belong to them.
    static constexpr const char* DressUpPath = "Table/dressup";
    static constexpr const char* MakeUpPath = "Table/makeup";
    static constexpr const char* DressUpThumb = "Table/AllDressup";
    static constexpr const char* MakeUpThumb = "Table/FaceDressup";
    static constexpr const char* Win_lose_count = "Table/Win_lose_count";
    // Rows are grouped again by their Scene value after loading, into dic_ThemeNPCDress.
    static constexpr const char* NPC_dress = "Table/NPC_dress";
    static constexpr const char* TrophyRoadUnlock = "Table/TrophyRoadUnlock";
    // Fills dic_DialogData and is the last table loaded.
    static constexpr const char* Comment = "Table/Comment";
};

}  // namespace mirel
