#pragma once
#include "game/data/JsonBase.h"

#include <string>

namespace mirel {

// A named setting of the Global table: stringID is the name, paraml the value as text.
struct GlobalJsonObject : JsonBase {
    std::string paraml;

    void Read(JsonRow& row) {
        JsonBase::Read(row);
        row.Read("paraml", paraml);
    }
};

}  // namespace mirel
