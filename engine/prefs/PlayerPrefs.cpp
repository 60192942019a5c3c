#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>
#include <variant>
#include <vector>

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

// One change of a batch, kept until the batch ends so that it can be made again in memory when
// the file refuses it.
struct Op {
    enum What { Upsert, Remove, RemoveAll } what = Upsert;
    std::string key;
    const char* kind = "";
    std::variant<sqlite3_int64, double, std::string> value;
};

struct Store {
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    fs::path file;
    bool memory = false;  // the file cannot be written: values live in an in-memory copy
    std::string whyNotSaved;
    int depth = 0;           // batches alive
    bool abandoned = false;  // a batch of this transaction ended without Commit, or a write failed
    std::vector<Op> ops;     // this transaction's changes
    std::function<void(bool)> hook;

    void FinalizeStatements() {
        for (sqlite3_stmt** s : {&select, &upsert, &remove, &removeAll}) {
            sqlite3_finalize(*s);
            *s = nullptr;
        }
    }
    void Close() {
        FinalizeStatements();
        if (db) sqlite3_close_v2(db);
        db = nullptr;
        depth = 0;
        abandoned = false;
        ops.clear();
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

enum class Trouble {
    Damaged,     // not a usable preference database: moved aside
    Unwritable,  // the file or its folder refuses writes: read it into memory if it can be read
    Other,       // busy, locked, not a file: left alone
};

struct OpenFailure {
    Trouble trouble = Trouble::Other;
    std::string reason;
};

bool IsUnwritable(int rc) {
    switch (rc & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_FULL:
        case SQLITE_IOERR: return true;
        default: return false;
    }
}

OpenFailure Failure(sqlite3* db, int rc) {
    const int primary = rc & 0xff;
    Trouble t = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Trouble::Damaged
                : IsUnwritable(rc)                                    ? Trouble::Unwritable
                                                                      : Trouble::Other;
    return {t, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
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

// The file holds a sound preference database (or none yet).
std::optional<OpenFailure> Check(sqlite3* db) {
    std::string check;
    if (auto f = QueryText(db, "PRAGMA quick_check", check)) return f;
    if (check != "ok") return OpenFailure{Trouble::Damaged, "integrity check failed: " + check};
    std::string columns;
    if (auto f = QueryText(db, "SELECT group_concat(name, ',') FROM pragma_table_info('prefs')", columns)) return f;
    if (!columns.empty() && columns != "key,kind,value")
        return OpenFailure{Trouble::Damaged, "its prefs table has the columns (" + columns + "), not (key,kind,value)"};
    return std::nullopt;
}

// Makes the table and the statements. They are made before anything is written, so a foreign
// prefs table (one without its primary key cannot take the upsert) is refused while the file is
// still as found.
std::optional<OpenFailure> Prepare(Store& store) {
    sqlite3* db = store.db;
    if (auto f = Exec(db, kSchema)) return f;
    for (auto [sql, stmt] : {std::pair{kSelect, &store.select}, std::pair{kUpsert, &store.upsert},
                             std::pair{kDelete, &store.remove}, std::pair{kDeleteAll, &store.removeAll}}) {
        int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if ((rc & 0xff) == SQLITE_ERROR)
            return OpenFailure{Trouble::Damaged, std::string("its prefs table does not fit: ") + sqlite3_errmsg(db)};
        if (rc != SQLITE_OK) return Failure(db, rc);  // busy or unreadable: not a reason to move the file
    }
    return std::nullopt;
}

std::optional<OpenFailure> TryOpen(Store& store) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(store.file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    store.db = db;
    if (rc != SQLITE_OK) return Failure(db, rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    if (auto f = Check(db)) return f;
    // SQLite opens a file it may not write read-only without a word.
    if (sqlite3_db_readonly(db, "main") == 1) return OpenFailure{Trouble::Unwritable, "the file is read-only"};
    if (auto f = Prepare(store)) return f;

    std::string mode;
    if (auto f = QueryText(db, "PRAGMA journal_mode=WAL", mode)) return f;
    if (mode != "wal") Log::Warningf("PlayerPrefs: {} stays in journal mode '{}' (WAL not available)", store.file.string(), mode);
    // FULL makes each commit durable against power loss too, not only against a crash of the game.
    if (auto f = Exec(db, "PRAGMA synchronous=FULL")) return f;
    return std::nullopt;
}

std::string UriOf(const fs::path& file) {
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) uri += static_cast<char>(c);
        else uri += fmt::format("%{:02X}", c);
    }
    return uri;
}

// Opens the file for reading only. In a folder that cannot be written SQLite cannot make the
// shared-memory file that WAL needs; with no write-ahead log left behind the database file is
// then complete, and is read as immutable.
std::optional<OpenFailure> OpenForReading(const fs::path& file, sqlite3*& db) {
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::optional<OpenFailure> f = rc == SQLITE_OK ? Check(db) : Failure(db, rc);
    std::error_code ec;
    if (f && f->trouble == Trouble::Unwritable && !fs::exists(file.string() + "-wal", ec)) {
        sqlite3_close_v2(db);
        db = nullptr;
        rc = sqlite3_open_v2((UriOf(file) + "?immutable=1").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        f = rc == SQLITE_OK ? Check(db) : Failure(db, rc);
    }
    if (f && f->trouble == Trouble::Unwritable) f->trouble = Trouble::Other;  // it cannot be read either
    return f;
}

int Apply(Store& s, const Op& op) {
    sqlite3_stmt* stmt = op.what == Op::Upsert ? s.upsert : op.what == Op::Remove ? s.remove : s.removeAll;
    Use use(stmt);
    if (op.what != Op::RemoveAll) BindText(stmt, 1, op.key);
    if (op.what == Op::Upsert) {
        sqlite3_bind_text(stmt, 2, op.kind, -1, SQLITE_STATIC);
        if (auto* i = std::get_if<sqlite3_int64>(&op.value)) sqlite3_bind_int64(stmt, 3, *i);
        else if (auto* d = std::get_if<double>(&op.value)) sqlite3_bind_double(stmt, 3, *d);
        else BindText(stmt, 3, std::get<std::string>(op.value));
    }
    return sqlite3_step(stmt);
}

// From here on the values live in memory: a copy of what source holds (nothing when null).
// The changes of the transaction under way are made again in the copy.
bool MoveToMemory(Store& s, sqlite3* source, const std::string& reason) {
    sqlite3* mem = nullptr;
    if (sqlite3_open(":memory:", &mem) != SQLITE_OK) {
        Log::Errorf("PlayerPrefs: no memory for the preferences: {}", sqlite3_errmsg(mem));
        sqlite3_close(mem);
        return false;
    }
    // What the file holds, without the transaction it refused (made again below).
    if (source && !sqlite3_get_autocommit(source)) sqlite3_exec(source, "ROLLBACK", nullptr, nullptr, nullptr);
    std::string copyError;
    if (source) {
        sqlite3_backup* b = sqlite3_backup_init(mem, "main", source, "main");
        if (!b || sqlite3_backup_step(b, -1) != SQLITE_DONE) copyError = sqlite3_errmsg(mem);
        sqlite3_backup_finish(b);
    }
    const bool wasMemory = s.memory;
    s.FinalizeStatements();
    if (s.db) {
        if (!sqlite3_get_autocommit(s.db)) sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_db_config(s.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (s.db != source) sqlite3_close_v2(s.db);
    }
    if (source) sqlite3_close_v2(source);
    s.db = mem;
    s.memory = true;
    s.whyNotSaved = reason;
    sqlite3_extended_result_codes(mem, 1);
    if (auto f = Prepare(s)) {
        Log::Errorf("PlayerPrefs: the copy of {} in memory is not usable ({}); starting empty", s.file.string(), f->reason);
        s.FinalizeStatements();
        sqlite3_exec(mem, "DROP TABLE IF EXISTS prefs", nullptr, nullptr, nullptr);
        if (Prepare(s)) return false;
    }
    if (!wasMemory)
        Log::Errorf("PlayerPrefs: {} cannot be written ({}){}; the game goes on, but progress is not saved", s.file.string(),
                    reason, copyError.empty() ? "" : "; what it held could not be read: " + copyError);
    if (s.depth > 0) {
        sqlite3_exec(mem, "BEGIN", nullptr, nullptr, nullptr);
        for (const Op& op : s.ops) Apply(s, op);
    }
    return true;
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

// A file SQLite would take for a fresh database, or one it would refuse only vaguely.
std::optional<OpenFailure> UnusableFile(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    if (fs::file_size(file, ec) == 0 && !ec) return OpenFailure{Trouble::Damaged, "the file is empty"};
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return OpenFailure{Trouble::Damaged, std::string("the file cannot be read: ") + std::strerror(errno)};
    ::close(fd);
    return std::nullopt;
}

void ReportFailure(const Store& s, std::string_view action, std::string_view key) {
    Log::Errorf("PlayerPrefs: {} \"{}\" in {} failed: {}", action, key, s.file.string(), sqlite3_errmsg(s.db));
}

// Ends the transaction of the outermost batch: commits it, or rolls it back.
bool Finish(Store& s, bool commit) {
    if (!s.db) return false;
    if (!commit) {
        if (!sqlite3_get_autocommit(s.db)) sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
        s.ops.clear();
        return false;
    }
    if (s.hook && !s.memory) s.hook(false);
    int rc = sqlite3_exec(s.db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && !s.memory && IsUnwritable(rc) && MoveToMemory(s, s.db, sqlite3_errmsg(s.db)))
        rc = sqlite3_exec(s.db, "COMMIT", nullptr, nullptr, nullptr);
    else if (s.hook && rc == SQLITE_OK && !s.memory)
        s.hook(true);
    if (rc != SQLITE_OK) {
        Log::Errorf("PlayerPrefs: committing {} change(s) to {} failed: {}", s.ops.size(), s.file.string(), sqlite3_errmsg(s.db));
        if (!sqlite3_get_autocommit(s.db)) sqlite3_exec(s.db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    s.ops.clear();
    return rc == SQLITE_OK;
}

void Write(Op op) {
    Store& s = TheStore();
    if (!s.db) {
        Log::Errorf("PlayerPrefs: \"{}\" was not stored: the preference store is not open", op.key);
        return;
    }
    if (s.depth == 0) {
        PlayerPrefs::Batch alone;
        Write(std::move(op));
        alone.Commit();
        return;
    }
    if (s.abandoned) return;  // the whole transaction will be rolled back
    s.ops.push_back(std::move(op));
    int rc = Apply(s, s.ops.back());
    if (rc == SQLITE_DONE) return;
    if (!s.memory && IsUnwritable(rc) && MoveToMemory(s, s.db, sqlite3_errmsg(s.db))) return;
    ReportFailure(s, "storing", s.ops.back().key);
    s.abandoned = true;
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

}  // namespace

PlayerPrefs::Batch::Batch() {
    Store& s = TheStore();
    if (s.depth++ > 0) return;
    s.abandoned = false;
    s.ops.clear();
    if (s.db && sqlite3_exec(s.db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::Errorf("PlayerPrefs: cannot begin a transaction in {}: {}", s.file.string(), sqlite3_errmsg(s.db));
        s.abandoned = true;
    }
}

PlayerPrefs::Batch::~Batch() {
    if (done_) return;
    done_ = true;
    Store& s = TheStore();
    if (s.depth > 1) {
        --s.depth;
        s.abandoned = true;
        return;
    }
    Finish(s, false);
    s.depth = 0;
}

bool PlayerPrefs::Batch::Commit() {
    if (done_) return false;
    done_ = true;
    Store& s = TheStore();
    if (s.depth > 1) {
        --s.depth;
        return !s.abandoned;
    }
    const bool ok = Finish(s, !s.abandoned);
    s.depth = 0;
    return ok;
}

bool PlayerPrefs::Open(const fs::path& dataDir) {
    Close();
    Store& s = TheStore();
    s.memory = false;
    s.whyNotSaved.clear();
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        Log::Errorf("PlayerPrefs: cannot create the data folder {}: {}", dataDir.string(), ec.message());
        return false;
    }
    s.file = dataDir / kFileName;

    std::optional<OpenFailure> failure = UnusableFile(s.file);
    if (!failure) failure = TryOpen(s);
    if (failure && failure->trouble == Trouble::Unwritable) {
        s.Close();
        sqlite3* reader = nullptr;
        std::optional<OpenFailure> readFailure = OpenForReading(s.file, reader);
        if (!readFailure) return MoveToMemory(s, reader, failure->reason);
        sqlite3_close_v2(reader);
        if (readFailure->trouble == Trouble::Damaged) failure = readFailure;
        else if (!fs::exists(s.file, ec)) return MoveToMemory(s, nullptr, failure->reason);
        else failure = OpenFailure{Trouble::Other, failure->reason + "; reading it: " + readFailure->reason};
    }
    if (failure && failure->trouble == Trouble::Damaged) {
        if (s.db) sqlite3_db_config(s.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        s.Close();
        fs::path aside;
        std::string moveError;
        if (!MoveAside(s.file, aside, moveError)) {
            Log::Errorf("PlayerPrefs: {} is damaged ({}) and could not be moved aside ({}); starting empty", s.file.string(),
                        failure->reason, moveError);
            return MoveToMemory(s, nullptr, "a damaged file is in the way");
        }
        Log::Errorf("PlayerPrefs: {} is damaged ({}); kept it as {} and started a fresh store", s.file.string(),
                    failure->reason, aside.string());
        failure = TryOpen(s);
        if (failure && failure->trouble == Trouble::Unwritable) {
            s.Close();
            return MoveToMemory(s, nullptr, failure->reason);
        }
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

bool PlayerPrefs::savesToFile() { return !TheStore().memory; }

const std::string& PlayerPrefs::whyNotSaved() { return TheStore().whyNotSaved; }

void PlayerPrefs::SetCommitHook(std::function<void(bool)> hook) { TheStore().hook = std::move(hook); }

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Write({Op::Upsert, std::string(key), "int", sqlite3_int64{value}});
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    // SQLite keeps NaN as NULL, which would read back as a damaged value.
    if (std::isnan(value)) {
        Log::Errorf("PlayerPrefs: \"{}\" was not stored: NaN is not a storable float", key);
        return;
    }
    Write({Op::Upsert, std::string(key), "float", double{value}});
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Write({Op::Upsert, std::string(key), "string", std::string(value)});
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
    const double v = sqlite3_column_double(s.select, 1);
    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) {
        Log::Warningf("PlayerPrefs: \"{}\" holds {}, which is out of the float range; using the default", key, v);
        return defaultValue;
    }
    return static_cast<float>(v);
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
    if (!TheStore().db) return;
    Write({Op::Remove, std::string(key), "", sqlite3_int64{0}});
}

void PlayerPrefs::DeleteAll() {
    if (!TheStore().db) return;
    Write({Op::RemoveAll, "every key", "", sqlite3_int64{0}});
}

}  // namespace mirel
