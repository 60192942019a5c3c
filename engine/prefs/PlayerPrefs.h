#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace mirel {

// The player's preferences: int, float and string values by key, kept in one SQLite file
// ("prefs.sqlite3" in the data folder). A set outside a Batch is its own committed transaction,
// so a value is on disk when the setter returns and a crash loses nothing already set. Main
// thread only.
//
// A file that is not a database, is damaged, is empty or cannot be read is never written over: it
// is moved aside as "prefs.sqlite3.corrupt-<time>" (with its journal files), the error is logged
// and a fresh store starts. A file that is locked by another program is left alone and Open fails.
//
// A store that can be read but not written (a read-only folder or file, a full disk) is read into
// memory: what was saved shows, the game plays on, sets take effect for this run only. One error
// line says so, and savesToFile() turns false for the game to tell the player.
class PlayerPrefs {
public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Sets and deletes made while a Batch lives reach the file together at Commit, or not at all:
    // a batch that ends without Commit leaves the store as it was. A batch inside another joins
    // it; the outermost one commits, and an inner one that ends without Commit undoes them all.
    // Reads inside a batch see its values.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // True when the values are kept (in memory only once the file cannot be written).
        bool Commit();

    private:
        bool done_ = false;
    };

    static bool Open(const std::filesystem::path& dataDir);
    static void Close();
    static bool isOpen();
    static std::filesystem::path filePath();
    // False once the store keeps its values only in memory; whyNotSaved() says why.
    static bool savesToFile();
    static const std::string& whyNotSaved();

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

    // Called just before a commit reaches the file (false) and just after it has (true): the
    // crash tests end the process there.
    static void SetCommitHook(std::function<void(bool committed)> hook);
};

}  // namespace mirel
