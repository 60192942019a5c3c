#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace mirel {

// The player's preferences: int, float and string values by key, kept in one SQLite file
// ("prefs.sqlite3" in the data folder). Every set is its own committed transaction, so a value is
// on disk when the setter returns and a crash loses nothing already set. Main thread only.
//
// A file that is not a database, or is damaged, is never written over: it is moved aside as
// "prefs.sqlite3.corrupt-<time>" (with its journal files), the error is logged and a fresh store
// starts. A file that cannot be opened for another reason (no permission, locked) is left alone
// and Open fails.
class PlayerPrefs {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    static bool Open(const std::filesystem::path& dataDir);
    static void Close();
    static bool isOpen();
    static std::filesystem::path filePath();

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Nothing to do: each set has already been committed.
    static void Save() {}
};

}  // namespace mirel
