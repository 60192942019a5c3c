#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace mirel {

// A copy to hand back to its pool after `time` seconds of game time.
struct PoolTimeObject {
    Ref<GameObject> instance;
    float time = 0;
};

}  // namespace mirel
