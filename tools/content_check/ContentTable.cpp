/*
 * Turns the text of one table into typed rows plus an index from key to row, and appends each
 * problem it meets to the caller's issue list instead of throwing. Load reads the file and hands
 * the text to Parse, which checks the brackets first and then takes each line between them through
 * JSON parsing, field checks and the duplicate check. A row that fails a step is dropped and the
 * next line is tried, so one run reports faults from many rows. Find then looks rows up through
 * the index.
 */
#include "tools/content_check/ContentTable.h"

#include <fstream>
#include <limits>
#include <sstream>

namespace mirel::content {
namespace {

const char* KindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Int: return "an integer";
        case FieldKind::Float: return "a number";
        case FieldKind::String: return "a string";
        case FieldKind::Bool: return "true or false";
        case FieldKind::IntList: return "a list of integers";
    }
    return "?";
}

// JSON integers can be wider than int, so the range is checked before Row::Int narrows them. The
// library stores non-negative literals as unsigned, hence the two branches: 3000000000 fails in
// the first, -3000000000 in the second. 4.0 is stored as a float and fails at once.
bool IsInt(const nlohmann::json& value) {
    if (!value.is_number_integer()) return false;
    if (value.is_number_unsigned()) return value.get<unsigned long long>() <= std::numeric_limits<int>::max();
    const long long v = value.get<long long>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// Float also accepts whole numbers, so 1 and 1.0 both pass. An empty list passes as IntList;
// otherwise one entry that fails IsInt rejects the whole list.
bool Matches(const nlohmann::json& value, FieldKind kind) {
    switch (kind) {
        case FieldKind::Int: return IsInt(value);
        case FieldKind::Float: return value.is_number();
        case FieldKind::String: return value.is_string();
        case FieldKind::Bool: return value.is_boolean();
        case FieldKind::IntList:
            if (!value.is_array()) return false;
            for (const auto& entry : value)
                if (!IsInt(entry)) return false;
            return true;
    }
    return false;
}

}  // namespace

ContentTable ContentTable::Load(const std::filesystem::path& file, const TableSchema& schema,
                                std::vector<ContentIssue>& issues) {
    // Binary mode keeps line endings as they are on disk. With "\r\n" the first line is "[\r",
    // which fails the bracket check in Parse.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // exists_ stays false here, which lets callers tell a missing file from one that was read
        // but gave no rows.
        ContentTable table;
        table.fileName_ = schema.name + ".txt";
        issues.push_back({table.fileName_, 0, "", "", "the table file is missing (" + file.string() + ")"});
        return table;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), schema, issues);
}

ContentTable ContentTable::Parse(std::string_view text, const TableSchema& schema,
                                 std::vector<ContentIssue>& issues) {
    ContentTable table;
    table.fileName_ = schema.name + ".txt";
    table.exists_ = true;
    auto report = [&](int line, const std::string& key, const std::string& field, const std::string& reason) {
        issues.push_back({table.fileName_, line, key, field, reason});
    };

    // The views point into the caller's text and are used only during this call. A final line feed
    // yields one more, empty entry: "[\n]\n" splits into "[", "]" and "".
    std::vector<std::string_view> lines;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (lines.size() < 2) {
        report(1, "", "", "a table needs at least the two lines \"[\" and \"]\"");
        return table;
    }
    if (lines.front() != "[") report(1, "", "", "the first line must be \"[\" alone");
    if (lines.back() != "]") {
        if (lines.back().empty() && lines.size() >= 3 && lines[lines.size() - 2] == "]") {
            report(static_cast<int>(lines.size()), "", "", "the text must end right after \"]\", with no line feed");
            lines.pop_back();  // the game would read "]" as a row; report the cause once
        } else {
            report(static_cast<int>(lines.size()), "", "", "the last line must be \"]\" alone");
        }
    }

    // The first and last entries are skipped even when they failed the bracket checks, so a row
    // standing in either place is not read. Index i is 0-based, hence line i + 1.
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        const int lineNo = static_cast<int>(i + 1);
        std::string_view body = lines[i];
        while (!body.empty() && (body.back() == ' ' || body.back() == '\t' || body.back() == '\r')) body.remove_suffix(1);
        // Just one comma is removed, after the trailing blanks. A line ending in ",," keeps one
        // and fails as JSON, while a line holding only "," counts as empty.
        if (!body.empty() && body.back() == ',') body.remove_suffix(1);
        if (body.empty()) {
            report(lineNo, "", "", "empty line: every line between the brackets must hold one row");
            continue;
        }
        // The false argument turns off exceptions; bad text comes back as a discarded value, so
        // the loop can go on to the next line.
        nlohmann::json value = nlohmann::json::parse(body, nullptr, false);
        if (value.is_discarded()) {
            report(lineNo, "", "", "the row is not valid JSON");
            continue;
        }
        if (!value.is_object()) {
            report(lineNo, "", "", "the row must be one JSON object");
            continue;
        }

        Row row{lineNo, value, ""};
        // The key label is built before the field checks so that their messages can name the row.
        // A number is accepted even if it later fails as a key, such as 4.5, which gives "ID 4.5".
        const auto keyIt = value.find(schema.keyField);
        if (keyIt != value.end() && keyIt->is_string()) row.key = schema.keyField + " " + keyIt->get<std::string>();
        else if (keyIt != value.end() && keyIt->is_number()) row.key = schema.keyField + " " + keyIt->dump();

        // Both loops run to the end before the row is dropped, so a misspelt name shows up twice:
        // as a missing field and as an unknown one.
        bool ok = true;
        for (const auto& column : schema.fields) {
            const auto it = value.find(column.name);
            if (it == value.end()) {
                report(lineNo, row.key, column.name, "missing field");
                ok = false;
            } else if (!Matches(*it, column.kind)) {
                report(lineNo, row.key, column.name, std::string("must be ") + KindName(column.kind) + ", not " + it->dump());
                ok = false;
            }
        }
        for (const auto& [name, unused] : value.items()) {
            bool known = false;
            for (const auto& column : schema.fields) known = known || column.name == name;
            if (!known) {
                report(lineNo, row.key, name, "unknown field (a misspelt name leaves the real field at its default)");
                ok = false;
            }
        }
        if (!ok) continue;

        // The key field has passed its type check by now, provided the schema lists it with the
        // matching kind. The first row with a key wins. A row dropped earlier never claims its
        // key, so a later row may use it without a duplicate report.
        if (schema.keyField == "stringID") {
            const std::string key = value.at("stringID").get<std::string>();
            if (const auto found = table.byStringId_.find(key); found != table.byStringId_.end()) {
                report(lineNo, row.key, "stringID", "duplicate key (first used on line " +
                                                        std::to_string(table.rows_[found->second].line) + ")");
                continue;
            }
            table.byStringId_[key] = table.rows_.size();
        } else {
            const int key = value.at("ID").get<int>();
            if (const auto found = table.byId_.find(key); found != table.byId_.end()) {
                report(lineNo, row.key, "ID", "duplicate key (first used on line " +
                                                  std::to_string(table.rows_[found->second].line) + ")");
                continue;
            }
            // The size before the push_back below is the index this row will get, so nothing may
            // be added to rows_ in between.
            table.byId_[key] = table.rows_.size();
        }
        table.rows_.push_back(std::move(row));
    }
    return table;
}

// Returns null for an unknown id, and for any id in a table keyed by stringID. The pointer refers
// into rows_, so it must not outlive the table.
const ContentTable::Row* ContentTable::Find(int id) const {
    const auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : &rows_[it->second];
}

const ContentTable::Row* ContentTable::Find(const std::string& stringId) const {
    const auto it = byStringId_.find(stringId);
    return it == byStringId_.end() ? nullptr : &rows_[it->second];
}

}  // namespace mirel::content
