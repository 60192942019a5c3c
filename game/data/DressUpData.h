#pragma once
#include "game/data/GameItemBase.h"

namespace mirel {

// A dress-side wardrobe item (table AllDressup).
struct DressUpData : GameItemBase {};

}  // namespace mirel
