#pragma once
#include "game/data/SaveFileStore.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace mirel {

// One save file held open in memory: values are put and read there, and Sync writes the whole
// file to disk (never over a damaged one).
class SaveFile {
public:
    explicit SaveFile(std::string file);

    const std::string& file() const { return file_; }
    template <typename T>
    void Save(const std::string& key, const T& value) {
        entries_[key] = SaveFileStore::MakeEntry(SaveTypeName<T>(), nlohmann::json(value));
    }
    template <typename T>
    std::optional<T> Load(const std::string& key) const {
        std::optional<nlohmann::json> value = SaveFileStore::ValueOf(entries_, key, SaveTypeName<T>(), file_);
        if (!value) return std::nullopt;
        try {
            return value->get<T>();
        } catch (const nlohmann::json::exception&) {
            return std::nullopt;
        }
    }
    bool KeyExists(const std::string& key) const { return entries_.contains(key); }
    void DeleteKey(const std::string& key) { entries_.erase(key); }
    bool Sync() const { return SaveFileStore::WriteToDisk(file_, entries_); }

private:
    std::string file_;
    nlohmann::json entries_;
};

}  // namespace mirel
