#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

namespace mirel {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)";
constexpr const char* kSelect = "SELECT kind, value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

struct Store {
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    fs::path file;

    void Close() {
        for (sqlite3_stmt** s : {&select, &upsert, &remove, &removeAll}) {
            sqlite3_finalize(*s);
            *s = nullptr;
        }
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }
    ~Store() { Close(); }
};

Store& TheStore() {
    static Store store;
    return store;
}

// Resets a statement when the call that used it ends, whichever way it ends.
class Use {
public:
    explicit Use(sqlite3_stmt* s) : s_(s) {}
    ~Use() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

private:
    sqlite3_stmt* s_;
};

void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

struct OpenFailure {
    bool damaged = false;  // the file is not a usable preference database (as opposed to not reachable)
    std::string reason;
};

bool IsDamageCode(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

OpenFailure Failure(sqlite3* db, int rc) {
    return {IsDamageCode(rc), db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

// Runs one statement and hands back its first column of the first row.
std::optional<OpenFailure> QueryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc != SQLITE_OK) return Failure(db, rc);
    rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(s, 0);
        out = text ? reinterpret_cast<const char*>(text) : "";
        rc = SQLITE_DONE;
    }
    sqlite3_finalize(s);
    if (rc != SQLITE_DONE) return Failure(db, rc);
    return std::nullopt;
}

std::optional<OpenFailure> Exec(sqlite3* db, const char* sql) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Failure(db, rc);
    return std::nullopt;
}

// Opens the file and makes sure it is a sound preference database before anything writes to it.
std::optional<OpenFailure> TryOpen(Store& store) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(store.file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    store.db = db;
    if (rc != SQLITE_OK) return Failure(db, rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);

    std::string check;
    if (auto f = QueryText(db, "PRAGMA quick_check", check)) return f;
    if (check != "ok") return OpenFailure{true, "integrity check failed: " + check};
    std::string columns;
    if (auto f = QueryText(db, "SELECT group_concat(name, ',') FROM pragma_table_info('prefs')", columns)) return f;
    if (!columns.empty() && columns != "key,kind,value")
        return OpenFailure{true, "its prefs table has the columns (" + columns + "), not (key,kind,value)"};

    // The statements are made before anything is written, so a foreign prefs table (one without
    // its primary key cannot take the upsert) is refused while the file is still as found.
    if (auto f = Exec(db, kSchema)) return f;
    for (auto [sql, stmt] : {std::pair{kSelect, &store.select}, std::pair{kUpsert, &store.upsert},
                             std::pair{kDelete, &store.remove}, std::pair{kDeleteAll, &store.removeAll}}) {
        rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if ((rc & 0xff) == SQLITE_ERROR) return OpenFailure{true, std::string("its prefs table does not fit: ") + sqlite3_errmsg(db)};
        if (rc != SQLITE_OK) return Failure(db, rc);  // busy or unreadable: not a reason to move the file
    }

    std::string mode;
    if (auto f = QueryText(db, "PRAGMA journal_mode=WAL", mode)) return f;
    if (mode != "wal") Log::Warningf("PlayerPrefs: {} stays in journal mode '{}' (WAL not available)", store.file.string(), mode);
    // FULL makes each commit durable against power loss too, not only against a crash of the game.
    if (auto f = Exec(db, "PRAGMA synchronous=FULL")) return f;
    return std::nullopt;
}

std::string Timestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames the damaged file and its journal files to a name no earlier move used.
bool MoveAside(const fs::path& file, fs::path& aside, std::string& error) {
    std::string base = file.string() + ".corrupt-" + Timestamp();
    aside = base;
    for (int n = 2; fs::exists(aside) || fs::exists(aside.string() + "-wal"); ++n) aside = base + "-" + std::to_string(n);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path from = file.string() + suffix;
        std::error_code ec;
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, aside.string() + suffix, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
    }
    return true;
}

void ReportFailure(const Store& s, std::string_view action, std::string_view key) {
    Log::Errorf("PlayerPrefs: {} \"{}\" in {} failed: {}", action, key, s.file.string(), sqlite3_errmsg(s.db));
}

// Looks the key up; false when it is missing or the lookup failed. The statement stays on the row.
bool Find(Store& s, std::string_view key) {
    BindText(s.select, 1, key);
    int rc = sqlite3_step(s.select);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) ReportFailure(s, "reading", key);
    return false;
}

std::string_view ColumnText(sqlite3_stmt* s, int column) {
    const unsigned char* text = sqlite3_column_text(s, column);
    return text ? std::string_view(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(s, column)))
                : std::string_view();
}

// The row found by Find holds a value of the wanted kind in a storage type it may have.
bool RowIs(Store& s, std::string_view key, std::string_view kind, std::initializer_list<int> types) {
    std::string_view stored = ColumnText(s.select, 0);
    if (stored != kind) {
        Log::Warningf("PlayerPrefs: \"{}\" is stored as {}, not {}; using the default", key, stored, kind);
        return false;
    }
    int type = sqlite3_column_type(s.select, 1);
    for (int t : types)
        if (t == type) return true;
    Log::Warningf("PlayerPrefs: \"{}\" holds a damaged {} value; using the default", key, kind);
    return false;
}

template <typename BindValue>
void Set(std::string_view key, const char* kind, BindValue bindValue) {
    Store& s = TheStore();
    if (!s.db) {
        Log::Errorf("PlayerPrefs: \"{}\" was not stored: the preference store is not open", key);
        return;
    }
    Use use(s.upsert);
    BindText(s.upsert, 1, key);
    sqlite3_bind_text(s.upsert, 2, kind, -1, SQLITE_STATIC);
    bindValue(s.upsert, 3);
    if (sqlite3_step(s.upsert) != SQLITE_DONE) ReportFailure(s, "storing", key);
}

}  // namespace

bool PlayerPrefs::Open(const fs::path& dataDir) {
    Close();
    Store& s = TheStore();
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        Log::Errorf("PlayerPrefs: cannot create the data folder {}: {}", dataDir.string(), ec.message());
        return false;
    }
    s.file = dataDir / kFileName;

    std::optional<OpenFailure> failure = TryOpen(s);
    if (failure && failure->damaged) {
        if (s.db) sqlite3_db_config(s.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        s.Close();
        fs::path aside;
        std::string moveError;
        if (!MoveAside(s.file, aside, moveError)) {
            Log::Errorf("PlayerPrefs: {} is damaged ({}) and could not be moved aside ({}); preferences will not be kept",
                        s.file.string(), failure->reason, moveError);
            return false;
        }
        Log::Errorf("PlayerPrefs: {} is damaged ({}); kept it as {} and started a fresh store", s.file.string(),
                    failure->reason, aside.string());
        failure = TryOpen(s);
    }
    if (failure) {
        Log::Errorf("PlayerPrefs: cannot open {}: {}; preferences will not be kept", s.file.string(), failure->reason);
        s.Close();
        return false;
    }
    return true;
}

void PlayerPrefs::Close() { TheStore().Close(); }

bool PlayerPrefs::isOpen() { return TheStore().db != nullptr; }

fs::path PlayerPrefs::filePath() { return TheStore().file; }

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Set(key, "int", [value](sqlite3_stmt* s, int i) { sqlite3_bind_int(s, i, value); });
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    // SQLite keeps NaN as NULL, which would read back as a damaged value.
    if (std::isnan(value)) {
        Log::Errorf("PlayerPrefs: \"{}\" was not stored: NaN is not a storable float", key);
        return;
    }
    Set(key, "float", [value](sqlite3_stmt* s, int i) { sqlite3_bind_double(s, i, value); });
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, "string", [value](sqlite3_stmt* s, int i) { BindText(s, i, value); });
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    Store& s = TheStore();
    if (!s.db) return defaultValue;
    Use use(s.select);
    if (!Find(s, key) || !RowIs(s, key, "int", {SQLITE_INTEGER})) return defaultValue;
    sqlite3_int64 v = sqlite3_column_int64(s.select, 1);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        Log::Warningf("PlayerPrefs: \"{}\" holds {}, which is out of the int range; using the default", key, v);
        return defaultValue;
    }
    return static_cast<int>(v);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    Store& s = TheStore();
    if (!s.db) return defaultValue;
    Use use(s.select);
    if (!Find(s, key) || !RowIs(s, key, "float", {SQLITE_FLOAT, SQLITE_INTEGER})) return defaultValue;
    return static_cast<float>(sqlite3_column_double(s.select, 1));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    Store& s = TheStore();
    if (!s.db) return std::string(defaultValue);
    Use use(s.select);
    if (!Find(s, key) || !RowIs(s, key, "string", {SQLITE_TEXT})) return std::string(defaultValue);
    return std::string(ColumnText(s.select, 1));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    Store& s = TheStore();
    if (!s.db) return false;
    Use use(s.select);
    return Find(s, key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& s = TheStore();
    if (!s.db) return;
    Use use(s.remove);
    BindText(s.remove, 1, key);
    if (sqlite3_step(s.remove) != SQLITE_DONE) ReportFailure(s, "deleting", key);
}

void PlayerPrefs::DeleteAll() {
    Store& s = TheStore();
    if (!s.db) return;
    Use use(s.removeAll);
    if (sqlite3_step(s.removeAll) != SQLITE_DONE)
        Log::Errorf("PlayerPrefs: deleting every key in {} failed: {}", s.file.string(), sqlite3_errmsg(s.db));
}

}  // namespace mirel
