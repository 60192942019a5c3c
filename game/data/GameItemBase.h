#pragma once
#include "game/data/BigEquipType.h"
#include "game/data/JsonBase.h"

#include <vector>

namespace mirel {

// A wardrobe item. ID is also the picture name of its model piece and of its cell icon.
struct GameItemBase : JsonBase {
    BigEquipType BigEquipTypeID = BigEquipType::None;
    int layerIndex01 = 0;          // higher draws in front
    std::vector<int> appearScene;  // theme IDs offering the item; 999 stands for every theme
    bool needTrophyorNot = false;  // hidden until a trophy-road reward unlocks it

    void Read(JsonRow& row) {
        JsonBase::Read(row);
        row.Read("BigEquipTypeID", BigEquipTypeID);
        row.Read("layerIndex01", layerIndex01);
        row.Read("appearScene", appearScene);
        row.Read("needTrophyorNot", needTrophyorNot);
    }
};

}  // namespace mirel
