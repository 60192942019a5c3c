#pragma once
#include "game/data/JsonBase.h"

namespace mirel {

// An avatar; ID is the avatar number and its picture name in the group "profile".
struct HeadImgSelectData : JsonBase {
    int unlock = 0;  // trophies needed before it can be chosen
    int hair = 0;    // the hair item (Hair category) of the girl the picture shows; 0: none given

    void Read(JsonRow& row) {
        JsonBase::Read(row);
        row.Read("unlock", unlock);
        row.Read("hair", hair);
    }
};

}  // namespace mirel
