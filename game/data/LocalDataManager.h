#pragma once
#include "game/framework/SingleTon.h"
#include "game/data/AtomicFile.h"
#include "game/data/LocalData.h"
#include "game/data/SaveFile.h"
#include "game/data/SaveFileStore.h"
#include "game/data/TypeName.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace mirel {

// The game's small file-storage API over the save files of the data folder. At start-up it only
// prepares the global data file and its marker; the game's progress lives in the preferences.
class LocalDataManager : public SingleTon<LocalDataManager> {
public:
    static constexpr const char* globalDataName = "GlobleData/GlobleData";
    static constexpr const char* globleDataIdKey = "globleDataId";
    static constexpr int globleDataId = 111;

    // Prepares the global data, then caches every listed file and the global one.
    void init(std::vector<std::string> files = {});

    template <typename T>
    void SaveGlobleData(const std::string& key, const T& value) {
        if (globalFile) globalFile->Save(key, value);
    }
    void SyncGlobleData();
    void DelGlobleKey(const std::string& key);

    // One value per text form per file: a number or string is its own key; an object without a
    // ToString() is keyed by its class's full name.
    template <typename T>
    void SaveData(const T& value, const std::string& fileName) {
        SaveFileStore::Save(KeyOf(value), value, ToFileName(fileName), SaveLocation::Cache);
    }
    template <typename T>
    void saveDataToFile(const T& value, const std::string& fileName) {
        SaveFileStore::Save(KeyOf(value), value, ToFileName(fileName), SaveLocation::File);
    }
    // From the cached copy, else from disk (the default when missing there too), after which the
    // file stays cached.
    template <typename T>
    T ReadData(const std::string& key, const std::string& fileName, T defaultValue = T{}) {
        const std::string file = ToFileName(fileName);
        LogRead(file);
        if (std::optional<T> cached = SaveFileStore::Load<T>(key, file, SaveLocation::Cache)) return *cached;
        T value = SaveFileStore::Load<T>(key, file, SaveLocation::File).value_or(std::move(defaultValue));
        SaveFileStore::CacheFile(file);
        return value;
    }
    void syncDataToFile(const std::string& fileName);
    void DelKey(const std::string& key, const std::string& fileName);
    void DelData(const std::string& fileName);
    bool FileExists(const std::string& fileName);

    // Whole objects in "<name><SaveNameID>.data" of the data folder, tagged with their type.
    template <typename T>
        requires std::derived_from<T, LocalData>
    bool SaveData111(const T& value, const std::string& name) {
        try {
            nlohmann::json doc{{"type", FullTypeName<T>()}, {"SaveNameID", value.SaveNameID}, {"data", nlohmann::json(value)}};
            std::string error;
            if (!AtomicFile::Write(DataFolder() + "/" + name + std::to_string(value.SaveNameID) + ".data", doc.dump(), error)) {
                LogWriteError(error);
                return false;
            }
            return true;
        } catch (const std::exception& e) {
            LogWriteError(e.what());
            return false;
        }
    }
    // Nothing when the file is missing, is not such a document or holds another type.
    template <typename T>
        requires std::derived_from<T, LocalData>
    std::optional<T> ReadData11(const std::string& name) {
        std::string text;
        if (!AtomicFile::Read(DataFolder() + "/" + name, text)) return std::nullopt;
        try {
            nlohmann::json doc = nlohmann::json::parse(text);
            if (doc.at("type").get<std::string>() != FullTypeName<T>()) return std::nullopt;
            T value = doc.at("data").get<T>();
            value.SaveNameID = doc.at("SaveNameID").get<int>();
            return value;
        } catch (const std::exception& e) {
            LogUnreadable(name, e.what());
            return std::nullopt;
        }
    }

    // A name with a "." after its first character is a file name already; others get the
    // extension of the save files.
    static std::string ToFileName(const std::string& name);

private:
    template <typename T>
    static std::string KeyOf(const T& value) {
        if constexpr (std::is_same_v<T, std::string>) return value;
        else if constexpr (std::is_arithmetic_v<T>) return fmt::format("{}", value);
        else if constexpr (requires { { value.ToString() } -> std::convertible_to<std::string>; }) return value.ToString();
        else return FullTypeName<T>();
    }
    void InitGlobalData();
    static std::string DataFolder();
    static void LogRead(const std::string& file);
    static void LogWriteError(const std::string& error);
    static void LogUnreadable(const std::string& name, const std::string& error);

    std::unique_ptr<SaveFile> globalFile;
};

}  // namespace mirel
