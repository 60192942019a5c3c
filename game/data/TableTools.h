#pragma once
#include "game/data/OrderedMap.h"
#include "game/data/TypeName.h"

#include <memory>
#include <string>

namespace mirel {

// Row lookup that never comes back empty-handed while the table has rows: a missing key logs the
// error and gives the first row instead.
class TableTools {
public:
    template <typename T>
    static std::shared_ptr<T> getDataByID(int id, const IntTable<T>& map) {
        return Lookup(id, map);
    }
    template <typename T>
    static std::shared_ptr<T> getDataByID(const std::string& stringID, const StringTable<T>& map) {
        return Lookup(stringID, map);
    }

private:
    template <typename K, typename T>
    static std::shared_ptr<T> Lookup(const K& key, const OrderedMap<K, std::shared_ptr<T>>& map) {
        if (const auto* row = map.Find(key)) return *row;
        LogMissing(FullTypeName<T>());
        return map.empty() ? nullptr : map.front().second;
    }
    static void LogMissing(const std::string& typeName);
};

}  // namespace mirel
