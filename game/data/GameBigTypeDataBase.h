#pragma once
#include "game/data/BigEquipType.h"
#include "game/data/JsonBase.h"

#include <string>

namespace mirel {

// A wardrobe category; the row's ID equals its category value.
struct GameBigTypeDataBase : JsonBase {
    std::string path;  // picture group of the item icons, and the picture name of the menu icon
    int DeleteID = 0;  // the category's "none" item
    BigEquipType typeID = BigEquipType::None;
    bool wearOrnot = false;  // true: the none item is a real piece; false: it empties the category
    int unlockTropies = 0;
    int language = 0;  // text ID of the display name
    float Score = 0;

    void Read(JsonRow& row) {
        JsonBase::Read(row);
        row.Read("path", path);
        row.Read("DeleteID", DeleteID);
        row.Read("typeID", typeID);
        row.Read("wearOrnot", wearOrnot);
        row.Read("unlockTropies", unlockTropies);
        row.Read("language", language);
        row.Read("Score", Score);
    }
};

}  // namespace mirel
