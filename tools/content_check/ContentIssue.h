#pragma once

#include <string>

namespace mirel::content {

// One broken rule in the shipped content: where it is and why it is wrong.
struct ContentIssue {
    std::string table;  // file name without folder, e.g. "NPC_dress.txt"
    int line = 0;       // 1-based line of the row; 0 when the issue is about the whole table
    std::string key;    // "ID 4", "stringID pkbg" or empty
    std::string field;  // JSON key of the row, or empty
    std::string reason;

    std::string Describe() const {
        std::string text = table;
        if (line > 0) text += " line " + std::to_string(line);
        if (!key.empty()) text += " (" + key + ")";
        if (!field.empty()) text += " field \"" + field + "\"";
        return text + ": " + reason;
    }
};

}  // namespace mirel::content
