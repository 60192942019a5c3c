#pragma once
#include "game/data/GameBigTypeDataBase.h"

namespace mirel {

// A makeup-side category (table makeup).
struct MakeUpEquipTypeData : GameBigTypeDataBase {};

}  // namespace mirel
