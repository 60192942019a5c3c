/*
 * Keeps typed entries in JSON files, either directly on disk or in a cached copy per file name.
 * The typed templates in the header pass a type tag down to SaveEntry and LoadEntry, which choose
 * the route by location. Disk reads go through ReadFromDisk, which checks the file's shape, and
 * disk writes through WriteToDisk, which refuses to replace a damaged file. The two routes do not
 * follow each other: a cached change reaches the disk only through StoreCachedFile, and a direct
 * disk write leaves an existing cached copy as it was.
 */
#include "game/data/SaveFileStore.h"

#include "engine/assets/ContentJson.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/data/AtomicFile.h"

#include <map>
#include <set>

namespace mirel {
namespace fs = std::filesystem;

namespace {

// Shared by all the static methods and not locked. The cache is keyed by the bare file name, the
// reported set by the full path.
struct State {
    std::string defaultFile = SaveFileStore::kDefaultFile;
    std::map<std::string, nlohmann::json> cache;  // file name → entries
    std::set<std::string> reported;               // damaged files already named in the log
};

State& S() {
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static State s;
    return s;
}

// A sound file is an object whose every member is {"__type": string, "value": ...}.
std::string Damage(const nlohmann::json& entries) {
    // An empty result means the file is sound. One bad entry condemns the whole file, which lets
    // ValueOf use "__type" as a string without checking it again.
    if (!entries.is_object()) return "it is not a JSON object";
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const nlohmann::json& e = *it;
        if (!e.is_object() || !e.contains("value") || !e.contains("__type") || !e["__type"].is_string())
            return "the entry \"" + it.key() + "\" has no type and value";
    }
    return {};
}

// Null when the file has no cached copy. The pointer survives other files being cached, since map
// nodes do not move, but not the erasing of this one.
nlohmann::json* Cached(const std::string& file) {
    auto it = S().cache.find(file);
    return it == S().cache.end() ? nullptr : &it->second;
}

nlohmann::json& CachedOrRead(const std::string& file) {
    if (nlohmann::json* c = Cached(file)) return *c;
    // Starts from what is on disk, so that storing the copy later keeps the keys nobody changed. A
    // missing or damaged file starts as an empty object.
    return S().cache[file] = SaveFileStore::ReadFromDisk(file).entries;
}

}  // namespace

const std::string& SaveFileStore::DefaultFile() { return S().defaultFile; }

void SaveFileStore::SetDefaultFile(std::string file) { S().defaultFile = std::move(file); }

fs::path SaveFileStore::PathOf(const std::string& file) { return Application::dataPath() / file; }

SaveFileStore::Contents SaveFileStore::ReadFromDisk(const std::string& file) {
    Contents c;
    fs::path path = PathOf(file);
    std::error_code ec;
    // A missing file is not damaged: it gives empty entries and may be created by a later write.
    // With the error code, a failed check does not throw and counts as missing.
    if (!fs::exists(path, ec)) return c;
    c.exists = true;
    std::string text;
    std::string why;
    if (!AtomicFile::Read(path, text)) {
        why = "it cannot be read";
    } else {
        nlohmann::json parsed = ContentJson::TryParse(text);
        why = parsed.is_discarded() ? "it is not valid JSON" : Damage(parsed);
        // Only sound content is moved in; otherwise entries stays the empty object, so callers can
        // search it without looking at damaged first.
        if (why.empty()) c.entries = std::move(parsed);
    }
    if (!why.empty()) {
        c.damaged = true;
        // insert is true only for a path not yet in the set, so repeated reads of one bad file log
        // it once until ClearCache.
        if (S().reported.insert(path.string()).second)
            Log::Errorf("Save file {} is damaged ({}); it is left as it is and its values are not used", path.string(), why);
    }
    return c;
}

bool SaveFileStore::WriteToDisk(const std::string& file, const nlohmann::json& entries) {
    fs::path path = PathOf(file);
    // Read again just before writing, because the entries may come from a cached copy or a
    // SaveFile loaded long ago and the file may have changed since.
    if (ReadFromDisk(file).damaged) {
        Log::Errorf("Save file {} was not written: the damaged file on disk is kept", path.string());
        return false;
    }
    std::string error;
    if (!AtomicFile::Write(path, entries.dump(), error)) {
        Log::Errorf("Save file {} was not written: {}", path.string(), error);
        return false;
    }
    return true;
}

nlohmann::json SaveFileStore::MakeEntry(const std::string& type, nlohmann::json value) {
    // Each inner pair begins with a string, which is what makes the JSON library build an object
    // here and not an array.
    return nlohmann::json{{"__type", type}, {"value", std::move(value)}};
}

std::optional<nlohmann::json> SaveFileStore::ValueOf(const nlohmann::json& entries, const std::string& key,
                                                     const std::string& type, const std::string& file) {
    // entries must have passed the shape check or been built with MakeEntry: the lookups below
    // rely on both members being there.
    auto it = entries.find(key);
    if (it == entries.end()) return std::nullopt;
    const std::string& stored = (*it)["__type"].get_ref<const std::string&>();
    // Tags must match exactly and nothing is converted: a value saved as int is tagged "int", so
    // loading it as int64_t asks for "long", warns and gives nothing.
    if (stored != type) {
        Log::Warningf("Save file {}: \"{}\" holds a {}, not a {}", file, key, stored, type);
        return std::nullopt;
    }
    return (*it)["value"];
}

// Reached when the tag matches but the value does not convert, as with an entry tagged "int" whose
// value is text.
void SaveFileStore::ReportBadValue(const std::string& key, const std::string& file, const std::string& why) {
    Log::Warningf("Save file {}: \"{}\" holds a value that does not fit its type ({})", file, key, why);
}

bool SaveFileStore::SaveEntry(const std::string& key, const std::string& type, nlohmann::json value,
                              const std::string& file, SaveLocation where) {
    if (where == SaveLocation::Cache) {
        // Changes memory only, so true here does not mean the value is on disk.
        CachedOrRead(file)[key] = MakeEntry(type, std::move(value));
        return true;
    }
    Contents c = ReadFromDisk(file);
    if (c.damaged) {
        Log::Errorf("Save file {}: \"{}\" was not stored: the damaged file on disk is kept", PathOf(file).string(), key);
        return false;
    }
    // One entry is replaced among all those just read, and the whole file is then written, so the
    // other keys survive. Each save rewrites the file; many saves in a row are cheaper through the
    // cache.
    c.entries[key] = MakeEntry(type, std::move(value));
    return WriteToDisk(file, c.entries);
}

std::optional<nlohmann::json> SaveFileStore::LoadEntry(const std::string& key, const std::string& type,
                                                       const std::string& file, SaveLocation where) {
    if (where == SaveLocation::Cache) {
        const nlohmann::json* c = Cached(file);
        // Does not fall back to the disk: until CacheFile or a cached save has made a copy, a key
        // that exists on disk loads as nothing.
        return c ? ValueOf(*c, key, type, file) : std::nullopt;
    }
    return ValueOf(ReadFromDisk(file).entries, key, type, file);
}

bool SaveFileStore::KeyExists(const std::string& key, const std::string& file, SaveLocation where) {
    if (where == SaveLocation::Cache) {
        const nlohmann::json* c = Cached(file);
        return c && c->contains(key);
    }
    return ReadFromDisk(file).entries.contains(key);
}

bool SaveFileStore::DeleteKey(const std::string& key, const std::string& file, SaveLocation where) {
    if (where == SaveLocation::Cache) {
        nlohmann::json* c = Cached(file);
        // erase gives the number of entries removed, so the result is false when the key was not
        // there.
        return c && c->erase(key) > 0;
    }
    Contents c = ReadFromDisk(file);
    // With nothing to remove, the file is not rewritten.
    if (c.damaged || c.entries.erase(key) == 0) return false;
    return WriteToDisk(file, c.entries);
}

void SaveFileStore::DeleteFile(const std::string& file, SaveLocation where) {
    if (where == SaveLocation::Cache) {
        S().cache.erase(file);
        return;
    }
    std::error_code ec;
    // Removing a file that does not exist is not an error, so it passes silently. There is no
    // damage check: deleting is how a damaged file makes way for new writes. A cached copy stays
    // and can still be stored.
    fs::remove(PathOf(file), ec);
    if (ec) Log::Errorf("Save file {} could not be deleted: {}", PathOf(file).string(), ec.message());
}

bool SaveFileStore::FileExists(const std::string& file, SaveLocation where) {
    if (where == SaveLocation::Cache) return Cached(file) != nullptr;
    std::error_code ec;
    // True for a damaged file as well, although its values cannot be loaded.
    return fs::exists(PathOf(file), ec);
}

bool SaveFileStore::CacheFile(const std::string& file) {
    if (Cached(file)) return true;
    Contents c = ReadFromDisk(file);
    // Unlike a cached save, this makes no empty copy for a missing or damaged file.
    if (!c.exists || c.damaged) return false;
    S().cache[file] = std::move(c.entries);
    return true;
}

bool SaveFileStore::StoreCachedFile(const std::string& file) {
    const nlohmann::json* c = Cached(file);
    if (!c) {
        Log::Warningf("Save file {}: there is no cached copy to store", file);
        return false;
    }
    // Replaces the whole file with the copy: a key written straight to disk after the copy was
    // made is lost. The copy stays cached.
    return WriteToDisk(file, *c);
}

void SaveFileStore::ClearCache() {
    // Cached changes that were not stored are dropped. The default file name is kept.
    S().cache.clear();
    S().reported.clear();
}

}  // namespace mirel
