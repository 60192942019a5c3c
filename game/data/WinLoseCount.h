#pragma once
#include "game/data/JsonBase.h"

namespace mirel {

// The scripted outcome of contest number ID.
struct WinLoseCount : JsonBase {
    bool result = false;  // true: the player wins

    void Read(JsonRow& row) {
        JsonBase::Read(row);
        row.Read("result", result);
    }
};

}  // namespace mirel
