#pragma once
#include "game/data/JsonBase.h"

#include <string>

namespace mirel {

// An opponent's name; keys run 0 to n-1.
struct PlayerNameData : JsonBase {
    std::string Name;

    void Read(JsonRow& row) {
        JsonBase::Read(row);
        row.Read("Name", Name);
    }
};

}  // namespace mirel
