#pragma once

#include "tools/content_check/ContentIssue.h"
#include "tools/content_check/TableSchema.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mirel::content {

// One table in the game's line format: "[" on the first line, one JSON object per line (with an
// optional trailing comma), "]" on the last line and no line feed after it. Rows that break the
// format or the schema are reported and left out, so later checks only see well-typed rows.
class ContentTable {
public:
    struct Row {
        int line = 0;
        nlohmann::json value;
        std::string key;  // "ID 4" or "stringID pkbg", for messages

        int Int(const char* field) const { return value.at(field).get<int>(); }
        float Float(const char* field) const { return value.at(field).get<float>(); }
        bool Bool(const char* field) const { return value.at(field).get<bool>(); }
        std::string Str(const char* field) const { return value.at(field).get<std::string>(); }
        std::vector<int> Ints(const char* field) const { return value.at(field).get<std::vector<int>>(); }
    };

    static ContentTable Load(const std::filesystem::path& file, const TableSchema& schema,
                             std::vector<ContentIssue>& issues);
    static ContentTable Parse(std::string_view text, const TableSchema& schema,
                              std::vector<ContentIssue>& issues);

    const std::string& FileName() const { return fileName_; }
    bool Exists() const { return exists_; }
    const std::vector<Row>& Rows() const { return rows_; }
    const Row* Find(int id) const;
    const Row* Find(const std::string& stringId) const;

private:
    std::string fileName_;
    bool exists_ = false;
    std::vector<Row> rows_;
    std::map<int, size_t> byId_;
    std::map<std::string, size_t> byStringId_;
};

}  // namespace mirel::content
