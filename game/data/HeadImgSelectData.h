#pragma once
#include "game/data/JsonBase.h"

namespace mirel {

// An avatar; ID is the avatar number and its picture name in the group "profile".
struct HeadImgSelectData : JsonBase {
    int unlock = 0;  // trophies needed before it can be chosen

    void Read(JsonRow& row) {
        JsonBase::Read(row);
        row.Read("unlock", unlock);
    }
};

}  // namespace mirel
