#pragma once
#include "game/data/GameBigTypeDataBase.h"

namespace mirel {

// A dress-side category (table dressup).
struct DressUpEquipTypeData : GameBigTypeDataBase {};

}  // namespace mirel
