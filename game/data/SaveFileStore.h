#pragma once
#include "game/data/SaveLocation.h"
#include "game/data/SaveTypeName.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace mirel {

// Typed key-value files in the data folder: each file is one JSON object of
// key → {"__type": <type>, "value": <value>}. A file can also be held in memory (the cache),
// where reads and writes touch no disk until the cached copy is stored.
//
// Files are outside input: one that is not such an object is reported, reads from it give
// nothing, and it is never written over (so nothing it still holds is lost). Every write goes to
// a temporary file that is renamed into place. Main thread only.
class SaveFileStore {
public:
    static constexpr const char* kExtension = ".json";
    static constexpr const char* kDefaultFile = "SaveFile.json";
    // The file used when a caller names none (kDefaultFile until changed).
    static const std::string& DefaultFile();
    static void SetDefaultFile(std::string file);
    static std::filesystem::path PathOf(const std::string& file);

    template <typename T>
    static bool Save(const std::string& key, const T& value, const std::string& file, SaveLocation where) {
        return SaveEntry(key, SaveTypeName<T>(), nlohmann::json(value), file, where);
    }
    // Nothing when the file or the key is missing, or the value was stored as another type.
    template <typename T>
    static std::optional<T> Load(const std::string& key, const std::string& file, SaveLocation where) {
        std::optional<nlohmann::json> value = LoadEntry(key, SaveTypeName<T>(), file, where);
        if (!value) return std::nullopt;
        try {
            return value->get<T>();
        } catch (const nlohmann::json::exception& e) {
            ReportBadValue(key, file, e.what());
            return std::nullopt;
        }
    }

    static bool KeyExists(const std::string& key, const std::string& file, SaveLocation where);
    static bool DeleteKey(const std::string& key, const std::string& file, SaveLocation where);
    static void DeleteFile(const std::string& file, SaveLocation where);
    static bool FileExists(const std::string& file, SaveLocation where);
    // Makes sure the file has a cached copy, read from disk when there is one; an existing copy is
    // kept as it is (it may hold writes not yet stored).
    static bool CacheFile(const std::string& file);
    static bool StoreCachedFile(const std::string& file);
    // Forgets every cached copy (and which damaged files were already reported).
    static void ClearCache();

    // Whole files, for SaveFile.
    struct Contents {
        bool exists = false;
        bool damaged = false;
        nlohmann::json entries = nlohmann::json::object();
    };
    static Contents ReadFromDisk(const std::string& file);
    // False, and the file left as it is, when the file on disk is damaged or the write failed.
    static bool WriteToDisk(const std::string& file, const nlohmann::json& entries);
    static nlohmann::json MakeEntry(const std::string& type, nlohmann::json value);
    static std::optional<nlohmann::json> ValueOf(const nlohmann::json& entries, const std::string& key, const std::string& type,
                                                 const std::string& file);

private:
    static bool SaveEntry(const std::string& key, const std::string& type, nlohmann::json value, const std::string& file,
                          SaveLocation where);
    static std::optional<nlohmann::json> LoadEntry(const std::string& key, const std::string& type, const std::string& file,
                                                   SaveLocation where);
    static void ReportBadValue(const std::string& key, const std::string& file, const std::string& why);
};

}  // namespace mirel
