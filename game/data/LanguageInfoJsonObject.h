#pragma once
#include "game/data/JsonBase.h"

#include <string>

namespace mirel {

// A row of the language list: ID is a device language code + 1.
struct LanguageInfoJsonObject : JsonBase {
    std::string jsonName;  // the text table's resource name, without "Table/"

    void Read(JsonRow& row) {
        JsonBase::Read(row);
        row.Read("jsonName", jsonName);
    }
};

}  // namespace mirel
