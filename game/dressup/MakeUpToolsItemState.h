#pragma once
#include "engine/core/Object.h"

#include <vector>

namespace mirel {

class GameObject;
class MakeUpMask;

// A painted category's tool and its paint layers, oldest first, newest last.
class MakeUpToolsItemState {
public:
    Ref<GameObject> toolsitem;
    std::vector<Ref<MakeUpMask>> listItem;
};

}  // namespace mirel
