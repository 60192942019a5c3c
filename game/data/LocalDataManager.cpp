/*
 * Maps short names to save files and passes reads, writes and deletions on to SaveFileStore, which
 * has a cached and an on-disk side. The global data goes through its own SaveFile, which init
 * creates.
 */
#include "game/data/LocalDataManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace mirel {

std::string LocalDataManager::ToFileName(const std::string& name) {
    // The search starts at index 1, so a leading dot does not count: "a.b" stays as it is, while
    // ".a" gets the extension.
    if (name.find('.', 1) != std::string::npos) return name;
    return name + SaveFileStore::kExtension;
}

void LocalDataManager::init(std::vector<std::string> files) {
    // Runs before the caching loop, so a marker written to disk here is there when the global file
    // is cached.
    InitGlobalData();
    files.push_back(globalDataName);
    for (const std::string& f : files) SaveFileStore::CacheFile(ToFileName(f));
}

void LocalDataManager::InitGlobalData() {
    int marker = SaveFileStore::Load<int>(globleDataIdKey, SaveFileStore::DefaultFile(), SaveLocation::File).value_or(0);
    if (marker != globleDataId)
        SaveFileStore::Save(globleDataIdKey, globleDataId, ToFileName(globalDataName), SaveLocation::File);
    // Until this line has run globalFile is null, and the calls for global data do nothing.
    globalFile = std::make_unique<SaveFile>(ToFileName(globalDataName));
}

void LocalDataManager::SyncGlobleData() {
    if (globalFile) globalFile->Sync();
}

void LocalDataManager::DelGlobleKey(const std::string& key) {
    if (!globalFile) return;
    globalFile->DeleteKey(key);
    globalFile->Sync();
}

// Besides storing the cached copy, this makes the file the store's default.
void LocalDataManager::syncDataToFile(const std::string& fileName) {
    const std::string file = ToFileName(fileName);
    SaveFileStore::SetDefaultFile(file);
    SaveFileStore::StoreCachedFile(file);
}

void LocalDataManager::DelKey(const std::string& key, const std::string& fileName) {
    // The key must leave the cached copy before that copy is stored, or it would be written back
    // to disk.
    SaveFileStore::DeleteKey(key, ToFileName(fileName), SaveLocation::Cache);
    syncDataToFile(fileName);
}

void LocalDataManager::DelData(const std::string& fileName) {
    const std::string file = ToFileName(fileName);
    SaveFileStore::DeleteFile(file, SaveLocation::Cache);
    if (SaveFileStore::FileExists(file, SaveLocation::File)) SaveFileStore::DeleteFile(file, SaveLocation::File);
}

bool LocalDataManager::FileExists(const std::string& fileName) {
    const std::string file = ToFileName(fileName);
    // Also true for a file that exists only in the cache and has not been stored yet.
    return SaveFileStore::FileExists(file, SaveLocation::Cache) || SaveFileStore::FileExists(file, SaveLocation::File);
}

std::string LocalDataManager::DataFolder() { return Application::dataPath().string(); }

void LocalDataManager::LogRead(const std::string& file) { Log::Info("read:" + file); }

void LocalDataManager::LogWriteError(const std::string& error) { Log::Error("Write:" + error); }

void LocalDataManager::LogUnreadable(const std::string& name, const std::string& error) {
    Log::Warningf("Saved object {} cannot be read: {}", (Application::dataPath() / name).string(), error);
}

}  // namespace mirel
