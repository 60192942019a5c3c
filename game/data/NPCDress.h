#pragma once
#include "game/data/JsonBase.h"

#include <vector>

namespace mirel {

// A recipe for the opponent's outfit in one theme.
struct NPCDress : JsonBase {
    int Scene = 0;               // theme ID
    std::vector<int> part;       // categories the opponent wears
    bool wheterBestOrNot = false;  // the theme's best outfit

    void Read(JsonRow& row) {
        JsonBase::Read(row);
        row.Read("Scene", Scene);
        row.Read("part", part);
        row.Read("wheterBestOrNot", wheterBestOrNot);
    }
};

}  // namespace mirel
