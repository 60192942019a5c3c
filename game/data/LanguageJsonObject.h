#pragma once
#include "game/data/JsonBase.h"

#include <string>

namespace mirel {

// One text of a language table; ID is the text ID.
struct LanguageJsonObject : JsonBase {
    std::string text;

    void Read(JsonRow& row) {
        JsonBase::Read(row);
        row.Read("text", text);
    }
};

}  // namespace mirel
