#pragma once
#include "game/framework/SingleTon.h"
#include "game/data/JsonRowError.h"
#include "game/data/OrderedMap.h"
#include "game/data/TableLoadError.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mirel {

// Reads the game's text tables. A table is a resource of n + 2 lines: the first and the last hold
// the array's brackets, every line between holds one row, a JSON object optionally followed by a
// comma. Rows are added to the target in file order; the rows already there stay.
//
// A text that is not in this format (no bracket line first or last), or has more rows than the
// tableRows limit, is refused whole. The first row that does not parse, does not fit the record
// or repeats a key stops the load: the rows before it stay. The error (file, line, reason) is
// returned, for the caller to report once; nothing is returned when every row loaded.
class TableManager : public SingleTon<TableManager> {
public:
    template <typename T>
    std::optional<TableLoadError> LoadTable(const std::string& path, IntTable<T>& map) {
        return ReadRows(path, [&map](const nlohmann::json& j) {
            auto row = std::make_shared<T>();
            j.get_to(*row);
            int key = row->ID;
            if (!map.Add(key, std::move(row))) throw JsonRowError("a second row with the key " + std::to_string(key));
        });
    }
    template <typename T>
    std::optional<TableLoadError> LoadTable(const std::string& path, StringTable<T>& map) {
        return ReadRows(path, [&map](const nlohmann::json& j) {
            auto row = std::make_shared<T>();
            j.get_to(*row);
            std::string key = row->stringID;
            if (!map.Add(key, std::move(row))) throw JsonRowError("a second row with the key \"" + key + "\"");
        });
    }
    template <typename T>
    std::optional<TableLoadError> LoadTable(const std::string& path, std::vector<std::shared_ptr<T>>& list) {
        return ReadRows(path, [&list](const nlohmann::json& j) {
            auto row = std::make_shared<T>();
            j.get_to(*row);
            list.push_back(std::move(row));
        });
    }

    // The error for a table the game needs that has no rows.
    static TableLoadError NoRows(const std::string& path);

private:
    // addRow throws JsonRowError (or a JSON error) to refuse a row.
    static std::optional<TableLoadError> ReadRows(const std::string& path, const std::function<void(const nlohmann::json&)>& addRow);
};

}  // namespace mirel
