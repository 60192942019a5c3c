#pragma once

#include <string>
#include <vector>

namespace mirel::content {

enum class FieldKind { Int, Float, String, Bool, IntList };

struct FieldSpec {
    std::string name;
    FieldKind kind;
};

// The JSON keys a table's rows must carry. `keyField` ("ID" or "stringID") is the row key and is
// also listed in `fields`.
struct TableSchema {
    std::string name;  // resource name without "Table/", e.g. "NPC_dress"
    std::string keyField;
    std::vector<FieldSpec> fields;
};

}  // namespace mirel::content
