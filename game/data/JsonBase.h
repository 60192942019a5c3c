#pragma once
#include "game/data/JsonRow.h"

#include <concepts>
#include <string>

namespace mirel {

// Base of every table record: the two possible keys of a row.
struct JsonBase {
    int ID = 0;
    std::string stringID;

    virtual ~JsonBase() = default;
    void Read(JsonRow& row) {
        row.Read("ID", ID);
        row.Read("stringID", stringID);
    }
};

// The JSON mapper's entry point for every record: each key sets the field of the same name.
template <typename T>
    requires std::derived_from<T, JsonBase>
void from_json(const nlohmann::json& j, T& record) {
    JsonRow row(j);
    record.Read(row);
    row.Finish();
}

}  // namespace mirel
