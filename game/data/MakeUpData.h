#pragma once
#include "game/data/GameItemBase.h"

namespace mirel {

// A makeup-side wardrobe item (table FaceDressup).
struct MakeUpData : GameItemBase {};

}  // namespace mirel
