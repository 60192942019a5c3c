/*
 * Drives the static PlayerPrefs store against real SQLite files in a throwaway folder and checks
 * what survives reopening, damage, missing permissions, a full disk and sudden death. The store is
 * process-wide state, so tests close and reopen it to prove that values come from disk, and
 * TearDown closes it before the folder goes. What has been committed is judged from outside, over
 * a second SQLite connection. Tests that need a crash or reduced rights fork: the child reports
 * through a pipe or its exit code, and the parent then opens the same folder and checks what was
 * left.
 */
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace mirel {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place with a unique suffix, so it needs a writable
        // buffer, and the final path is read back from that same string.
        std::string pattern = (fs::temp_directory_path() / "mirel-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // The store outlives a single test, so a connection left open would carry over into the
        // next one and hold files in a folder that is being deleted.
        PlayerPrefs::Close();
        fs::remove_all(dir_);
    }
    fs::path File() const { return dir_ / PlayerPrefs::kFileName; }
    std::vector<fs::path> SetAside() const {
        std::vector<fs::path> found;
        for (auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().starts_with("prefs.sqlite3.corrupt-")) found.push_back(e.path());
        return found;
    }
    // A second connection, as another process would have: it sees only what is committed.
    void ExecOutside(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
        // Waits up to two seconds for a lock held by the store's own connection instead of failing
        // at once with SQLITE_BUSY.
        sqlite3_busy_timeout(db, 2000);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        // sqlite3_free accepts null, so the success path needs no check.
        sqlite3_free(error);
        sqlite3_close(db);
    }
    std::string ReadOutside(const std::string& sql) const {
        sqlite3* db = nullptr;
        // Read-only, so a check can neither create the database nor change its rows.
        EXPECT_EQ(sqlite3_open_v2(File().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* s = nullptr;
        // The marker stands for a query without a row, and also for one that fails to prepare, so
        // neither can be confused with a stored empty string.
        std::string out = "<no row>";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        // The statement goes first: sqlite3_close refuses with SQLITE_BUSY while one is still
        // unfinalized.
        sqlite3_finalize(s);
        sqlite3_close(db);
        return out;
    }
    // Gives the raw bytes for before-and-after comparison; a file that cannot be opened gives an
    // empty string.
    static std::string Slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir_;
};

// Would end a quoted SQL literal and start a second statement if keys were pasted into the query
// text. Coming back intact shows that it is treated as data.
const std::string kHostileKey = "x'); DROP TABLE prefs; --";

TEST_F(PlayerPrefsTest, ValuesOfEachKindSurviveReopening) {
    // The folder does not exist yet, so Open has to create it; dir_ then follows it for the second
    // Open.
    ASSERT_TRUE(PlayerPrefs::Open(dir_ / "nested"));
    dir_ /= "nested";
    PlayerPrefs::SetInt("TrophyCount", -42);
    PlayerPrefs::SetFloat("Arpu", 1.75f);
    PlayerPrefs::SetString("DressNeedTrophyItemUnLock", "7,7");
    PlayerPrefs::SetString(kHostileKey, "名字 'quoted' \"double\"");
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetInt("TrophyCount", 432);  // a second set replaces the first

    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetInt("TrophyCount", 5), 5) << "a closed store gives the defaults";
    ASSERT_TRUE(PlayerPrefs::Open(dir_));

    EXPECT_EQ(PlayerPrefs::GetInt("TrophyCount"), 432);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Arpu"), 1.75f);
    EXPECT_EQ(PlayerPrefs::GetString("DressNeedTrophyItemUnLock"), "7,7");
    EXPECT_EQ(PlayerPrefs::GetString(kHostileKey), "名字 'quoted' \"double\"");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    // A stored empty string counts as a value, so the default must not take its place.
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_FALSE(PlayerPrefs::HasKey("missing")) << "a get writes nothing";

    PlayerPrefs::DeleteKey("Arpu");
    EXPECT_FALSE(PlayerPrefs::HasKey("Arpu"));
    EXPECT_TRUE(PlayerPrefs::HasKey("TrophyCount"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("TrophyCount"));
    EXPECT_FALSE(PlayerPrefs::HasKey(kHostileKey));
}

TEST_F(PlayerPrefsTest, ASetIsCommittedBeforeItReturns) {
    ASSERT_TRUE(PlayerPrefs::Open(dir_));
    PlayerPrefs::SetInt("PlayCount", 3);
    PlayerPrefs::SetString("name", "Ana");
    // The query glues kind and value together, so one comparison checks both columns: 3 stored by
    // SetInt reads as int=3.
    EXPECT_EQ(ReadOutside("SELECT kind || '=' || value FROM prefs WHERE key = 'PlayCount'"), "int=3");
    EXPECT_EQ(ReadOutside("SELECT kind || '=' || value FROM prefs WHERE key = 'name'"), "string=Ana");
    // The write-ahead mode is recorded in the file, so a second connection reports it too. It is
    // also what lets ReadOutside read while the store has a write transaction open.
    EXPECT_EQ(ReadOutside("PRAGMA journal_mode"), "wal");
    PlayerPrefs::DeleteKey("name");
    EXPECT_EQ(ReadOutside("SELECT value FROM prefs WHERE key = 'name'"), "<no row>");
}

TEST_F(PlayerPrefsTest, AValueOfAnotherKindOrDamagedGivesTheDefaultAndAWarning) {
    ASSERT_TRUE(PlayerPrefs::Open(dir_));
    PlayerPrefs::SetInt("anInt", 1);
    PlayerPrefs::SetFloat("aFloat", 2.5f);
    PlayerPrefs::SetString("aString", "3");
    // Rows the setters would not write: text under int, a number past the 32-bit limit of
    // 2147483647, a blob under string and an unknown kind.
    ExecOutside("INSERT INTO prefs VALUES ('textInt', 'int', 'abc'), ('hugeInt', 'int', 5000000000),"
                " ('blobString', 'string', x'00ff'), ('oddKind', 'bool', 1)");

    struct Case {
        const char* key;
        const char* asKind;
    };
    // The first four are sound values asked for as another kind; no conversion is tried, not even
    // from the string "3" to an int. The last four are the rows inserted from outside.
    for (Case c : {Case{"anInt", "float"}, Case{"anInt", "string"}, Case{"aFloat", "int"}, Case{"aString", "int"},
                   Case{"textInt", "int"}, Case{"hugeInt", "int"}, Case{"blobString", "string"}, Case{"oddKind", "int"}}) {
        // A fresh capture for each case keeps an earlier warning from satisfying a later check.
        LogCapture log;
        std::string kind = c.asKind;
        if (kind == "int") {
            EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), -1) << c.key;
        } else if (kind == "float") {
            EXPECT_EQ(PlayerPrefs::GetFloat(c.key, -1.0f), -1.0f) << c.key;
        } else {
            EXPECT_EQ(PlayerPrefs::GetString(c.key, "dflt"), "dflt") << c.key;
        }
        EXPECT_TRUE(log.Contains(std::string("\"") + c.key + "\"", LogLevel::Warning)) << c.key << " as " << kind;
    }
    EXPECT_EQ(PlayerPrefs::GetInt("anInt"), 1) << "the stored value is left as it was";
}

TEST_F(PlayerPrefsTest, ADamagedFileIsKeptAsideAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::string bytes;  // written as prefs.sqlite3 before opening; empty = made by the SQL below
        const char* sql;
    };
    // The z bytes lack SQLite's file header, and the empty file has no content at all. The other
    // two are valid databases with an unsuitable table: one has different columns, the other the
    // right column names but no uniqueness on key.
    for (const Case& c : {Case{"not a database", std::string(4096, 'z'), nullptr},
                          Case{"empty file", "", "-- nothing"},
                          Case{"foreign prefs table", "", "CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('a', 1)"},
                          Case{"prefs table without its key", "", "CREATE TABLE prefs (key TEXT, kind TEXT, value); INSERT INTO prefs VALUES ('a', 'int', 1)"}}) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case set aside; otherwise the count of one below would fail
        // from the second case on.
        for (auto& p : SetAside()) fs::remove(p);
        fs::remove(File());
        // SQL that starts with a dash is not run, so the empty-file case falls through to the
        // stream, which creates a file of zero bytes.
        if (c.sql && c.sql[0] != '-') ExecOutside(c.sql);
        else std::ofstream(File(), std::ios::binary) << c.bytes;
        // Has to be read before Open, which moves the file away.
        std::string before = Slurp(File());

        LogCapture log;
        ASSERT_TRUE(PlayerPrefs::Open(dir_));
        EXPECT_TRUE(log.Contains(File().string(), LogLevel::Error));
        auto aside = SetAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(Slurp(aside[0]), before) << "the damaged file is kept byte for byte";

        // Both table cases held a row 'a', so this shows that nothing was carried over into the
        // fresh store.
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        PlayerPrefs::SetInt("a", 9);
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(dir_));
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 9);
        EXPECT_EQ(SetAside().size(), 1u) << "the fresh store is sound";
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsTest, AFileThatCannotBeOpenedIsLeftAlone) {
    fs::create_directory(File());  // a folder where the file should be
    LogCapture log;
    // Unlike a damaged file, a path that cannot be opened makes Open fail, and nothing is renamed.
    EXPECT_FALSE(PlayerPrefs::Open(dir_));
    EXPECT_TRUE(log.Contains(File().string(), LogLevel::Error));
    EXPECT_TRUE(fs::is_directory(File()));
    EXPECT_TRUE(SetAside().empty());

    // Drops Open's error, so the next check can be met only by the message from SetInt.
    log.Clear();
    PlayerPrefs::SetInt("a", 1);
    EXPECT_TRUE(log.Contains("\"a\" was not stored", LogLevel::Error));
}

TEST_F(PlayerPrefsTest, AWriterKilledMidwayLosesNoSetThatReturned) {
    int acks[2];
    ASSERT_EQ(pipe(acks), 0);
    // The store is not open yet, so no SQLite connection crosses the fork.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(acks[0]);
        Log::SetConsoleEnabled(false);
        // The child leaves through _exit on each path, which skips the exit handlers and unflushed
        // buffers inherited from the test runner.
        if (!PlayerPrefs::Open(dir_)) _exit(3);
        for (int i = 0; i < 1000; ++i) {
            PlayerPrefs::SetInt("k" + std::to_string(i), i * 7);
            // The number is sent after SetInt has returned, so each one the parent reads stands
            // for a set that must survive the kill.
            if (write(acks[1], &i, sizeof i) != sizeof i) _exit(4);
        }
        _exit(0);
    }
    // read reports end of file only once no write end is open; keeping this copy would make the
    // loop after the kill wait forever.
    close(acks[1]);
    int last = -1, i = 0;
    while (last < 150 && read(acks[0], &i, sizeof i) == sizeof i) last = i;
    // SIGKILL cannot be caught, so the child gets no chance to close the store.
    kill(child, SIGKILL);
    while (read(acks[0], &i, sizeof i) == sizeof i) last = i;  // sets that returned before the kill landed
    close(acks[0]);
    int status = 0;
    // Once the child is reaped, its file locks are gone and the parent can open the store.
    waitpid(child, &status, 0);
    // Fails if the child ended early, for instance with code 3 or 4, which would leave too little
    // to verify.
    ASSERT_GE(last, 150);

    ASSERT_TRUE(PlayerPrefs::Open(dir_));
    EXPECT_TRUE(SetAside().empty());
    // Key k holds k * 7, so k150 must read 1050. Keys beyond last are not checked: one may have
    // been committed without its number reaching the pipe.
    for (int k = 0; k <= last; ++k) ASSERT_EQ(PlayerPrefs::GetInt("k" + std::to_string(k), -1), k * 7) << "k" << k;
}


TEST_F(PlayerPrefsTest, ABatchReachesTheFileWholeAtCommitOrNotAtAll) {
    ASSERT_TRUE(PlayerPrefs::Open(dir_));
    PlayerPrefs::SetInt("TrophyCount", 10);
    {
        PlayerPrefs::Batch batch;
        PlayerPrefs::SetInt("TrophyCount", 20);
        PlayerPrefs::SetInt("PlayCount", 3);
        EXPECT_EQ(PlayerPrefs::GetInt("TrophyCount"), 20) << "reads inside the batch see its values";
        EXPECT_EQ(ReadOutside("SELECT value FROM prefs WHERE key = 'TrophyCount'"), "10") << "nothing is on disk before Commit";
        EXPECT_TRUE(batch.Commit());
    }
    EXPECT_EQ(ReadOutside("SELECT group_concat(key || '=' || value) FROM prefs WHERE key IN ('TrophyCount', 'PlayCount')"),
              "PlayCount=3,TrophyCount=20");

    {
        // Leaving the scope rolls back the set and the delete together, so TrophyCount stays 20
        // and PlayCount stays 3.
        PlayerPrefs::Batch forgotten;
        PlayerPrefs::SetInt("TrophyCount", 30);
        PlayerPrefs::DeleteKey("PlayCount");
    }
    EXPECT_EQ(PlayerPrefs::GetInt("TrophyCount"), 20) << "a batch ended without Commit changes nothing";
    EXPECT_EQ(PlayerPrefs::GetInt("PlayCount"), 3);

    {
        PlayerPrefs::Batch outer;
        PlayerPrefs::SetInt("TrophyCount", 40);
        {
            PlayerPrefs::Batch inner;
            PlayerPrefs::SetInt("RewardID", 5);
            EXPECT_TRUE(inner.Commit());
        }
        // The inner Commit reported success, yet the outside connection sees no row, because
        // writing is left to the outermost batch.
        EXPECT_EQ(ReadOutside("SELECT count(*) FROM prefs WHERE key = 'RewardID'"), "0") << "an inner batch joins the outer";
        {
            // Ending this one uncommitted dooms the outer batch too, so TrophyCount 40 and both
            // RewardID writes, 5 and 6, are lost.
            PlayerPrefs::Batch abandoned;
            PlayerPrefs::SetInt("RewardID", 6);
        }
        EXPECT_FALSE(outer.Commit()) << "an inner batch that ended without Commit undoes the whole";
    }
    EXPECT_EQ(PlayerPrefs::GetInt("TrophyCount"), 20);
    EXPECT_FALSE(PlayerPrefs::HasKey("RewardID"));
    PlayerPrefs::SetInt("RewardID", 2);
    EXPECT_EQ(ReadOutside("SELECT value FROM prefs WHERE key = 'RewardID'"), "2") << "single sets commit again";
}

// Runs body in a child process and hands back its exit code (a signal as 128 + its number).
// The parent's store is closed first: a connection must not be shared across a fork.
int InChild(const std::function<int()>& body) {
    PlayerPrefs::Close();
    pid_t child = fork();
    if (child == 0) {
        Log::SetConsoleEnabled(false);
        // The body's result goes straight to _exit, so the child does not return into the test
        // runner. Its store need not be closed by then; the next Open picks up what is still in
        // the log.
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // SIGKILL is number 9, so it gives 137, well apart from the small codes the bodies return.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// The child may not write what root owns: root writes anywhere, so it becomes nobody.
bool BecomeNobody() { return geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0); }

TEST_F(PlayerPrefsTest, AKillJustBeforeOrAfterACommitLeavesTheOldValuesOrTheNew) {
    for (bool afterCommit : {false, true}) {
        SCOPED_TRACE(afterCommit ? "killed after the commit" : "killed before the commit");
        fs::remove_all(dir_);
        ASSERT_TRUE(PlayerPrefs::Open(dir_));
        PlayerPrefs::SetInt("TrophyCount", 10);
        PlayerPrefs::SetInt("PlayCount", 2);
        const int rc = InChild([&] {
            if (!PlayerPrefs::Open(dir_)) return 3;
            // The hook is called with false just before the commit and with true just after it, so
            // the kill lands at an exact point without relying on timing.
            PlayerPrefs::SetCommitHook([&](bool committed) {
                if (committed == afterCommit) raise(SIGKILL);
            });
            PlayerPrefs::Batch result;
            PlayerPrefs::SetInt("TrophyCount", 20);
            PlayerPrefs::SetInt("PlayCount", 3);
            result.Commit();
            // Reached only if the hook did not kill the process, which the exit code check then
            // reports.
            return 0;
        });
        EXPECT_EQ(rc, 128 + SIGKILL);
        ASSERT_TRUE(PlayerPrefs::Open(dir_));
        EXPECT_EQ(PlayerPrefs::GetInt("TrophyCount"), afterCommit ? 20 : 10);
        EXPECT_EQ(PlayerPrefs::GetInt("PlayCount"), afterCommit ? 3 : 2);
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsTest, AStoreInAFolderThatCannotBeWrittenIsReadIntoMemoryWithOneMessage) {
    ASSERT_TRUE(PlayerPrefs::Open(dir_));
    PlayerPrefs::SetInt("TrophyCount", 35);
    PlayerPrefs::SetString("DressNeedTrophyItemUnLock", "1010,1011");
    PlayerPrefs::Close();  // the last connection folds the log into the file
    const std::string before = Slurp(File());
    // Without write permission on the folder SQLite cannot create its -wal and -shm files there.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Each return code marks the check that failed, because gtest failures recorded in a child
    // would not reach the parent.
    const int rc = InChild([&] {
        if (!BecomeNobody()) return 2;
        LogCapture log;
        if (!PlayerPrefs::Open(dir_)) return 3;
        if (PlayerPrefs::savesToFile()) return 4;
        if (PlayerPrefs::GetInt("TrophyCount") != 35 || PlayerPrefs::GetString("DressNeedTrophyItemUnLock") != "1010,1011")
            return 5;  // the saved progress shows
        // A hundred sets and a batch must still add up to one error and no warnings, as the counts
        // below demand.
        for (int i = 0; i < 100; ++i) PlayerPrefs::SetInt("PlayCount", i);
        PlayerPrefs::Batch batch;
        PlayerPrefs::SetInt("TrophyCount", 45);
        // Commit succeeds although nothing reaches the file: the values hold in memory for this
        // run.
        if (!batch.Commit()) return 6;
        if (PlayerPrefs::GetInt("PlayCount") != 99 || PlayerPrefs::GetInt("TrophyCount") != 45) return 7;  // this run plays on
        if (log.Count(LogLevel::Error) != 1 || !log.Contains(File().string(), LogLevel::Error)) return 8;
        if (log.Count(LogLevel::Warning) != 0) return 9;
        return 0;
    });
    // Gives the folder its write permission back, which TearDown needs to delete it.
    fs::permissions(dir_, fs::perms::owner_all);
    fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(Slurp(File()), before) << "the file is as it was";
    EXPECT_TRUE(SetAside().empty());
}

TEST_F(PlayerPrefsTest, AFullDiskKeepsTheLastCommittedStateOnDiskAndTheRunGoesOnInMemory) {
    ASSERT_TRUE(PlayerPrefs::Open(dir_));
    PlayerPrefs::SetInt("TrophyCount", 10);
    PlayerPrefs::SetInt("PlayCount", 2);
    const int rc = InChild([&] {
        // Growing a file past the limit raises SIGXFSZ, which kills the process by default. With
        // the signal ignored the write fails with EFBIG, and SQLite sees an ordinary I/O error.
        signal(SIGXFSZ, SIG_IGN);
        if (!PlayerPrefs::Open(dir_)) return 3;
        // No file of the process may grow: a disk with no room left.
        rlimit limit{0, 0};
        // RLIMIT_FSIZE is one cap for all files, so the largest of the three sets it. They are
        // measured after Open because file_size throws if the -wal or -shm file is missing.
        for (const char* suffix : {"", "-wal", "-shm"})
            limit.rlim_cur = std::max<rlim_t>(limit.rlim_cur, fs::file_size(File().string() + suffix));
        limit.rlim_max = limit.rlim_cur;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 4;
        LogCapture log;
        PlayerPrefs::Batch result;
        // These 100,000 bytes in one batch are what pushes the store past the cap.
        for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("filler" + std::to_string(i), std::string(500, 'x'));
        PlayerPrefs::SetInt("TrophyCount", 20);
        PlayerPrefs::SetInt("PlayCount", 3);
        if (!result.Commit()) return 5;
        if (PlayerPrefs::savesToFile()) return 6;
        if (PlayerPrefs::GetInt("TrophyCount") != 20 || PlayerPrefs::GetInt("PlayCount") != 3) return 7;
        PlayerPrefs::SetInt("PlayCount", 4);
        if (PlayerPrefs::GetInt("PlayCount") != 4) return 8;
        if (log.Count(LogLevel::Error) != 1) return 9;
        return 0;
    });
    EXPECT_EQ(rc, 0);
    // The limit applied to the child alone, so the parent opens the file normally and finds the
    // state from before the batch.
    ASSERT_TRUE(PlayerPrefs::Open(dir_));
    EXPECT_TRUE(PlayerPrefs::savesToFile());
    EXPECT_EQ(PlayerPrefs::GetInt("TrophyCount"), 10) << "the refused result is not half on disk";
    EXPECT_EQ(PlayerPrefs::GetInt("PlayCount"), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("filler0"));
}

TEST_F(PlayerPrefsTest, AFileThatCannotBeReadIsKeptAsideAndAFreshStoreStarts) {
    ASSERT_TRUE(PlayerPrefs::Open(dir_));
    PlayerPrefs::SetInt("TrophyCount", 35);
    PlayerPrefs::Close();
    fs::permissions(File(), fs::perms::none);
    // Root's child switches to another user, so the folder has to belong to that user; an ordinary
    // user owns it already.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(dir_.c_str(), 65534, 65534), 0);  // nobody may rename in it
    }
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    const int rc = InChild([&] {
        if (!BecomeNobody()) return 2;
        LogCapture log;
        if (!PlayerPrefs::Open(dir_)) return 3;
        // Unlike a store in an unwritable folder, this one does save to a file, but it starts out
        // empty.
        if (!PlayerPrefs::savesToFile() || PlayerPrefs::HasKey("TrophyCount")) return 4;
        if (!log.Contains("cannot be read", LogLevel::Error)) return 5;
        PlayerPrefs::SetInt("PlayCount", 2);
        return 0;
    });
    EXPECT_EQ(rc, 0);
    ASSERT_EQ(SetAside().size(), 1u);
    // The renamed file still has no permissions at all, so access is granted before it is copied.
    fs::permissions(SetAside()[0], fs::perms::owner_read | fs::perms::owner_write);
    fs::copy_file(SetAside()[0], dir_ / "aside-copy");
    ASSERT_TRUE(PlayerPrefs::Open(dir_));
    EXPECT_EQ(PlayerPrefs::GetInt("PlayCount"), 2);
    // Closing before the swap lets SQLite fold in and remove its log; a leftover log would lie
    // beside a database it does not belong to.
    PlayerPrefs::Close();
    fs::remove(File());
    fs::rename(dir_ / "aside-copy", File());
    ASSERT_TRUE(PlayerPrefs::Open(dir_));
    EXPECT_EQ(PlayerPrefs::GetInt("TrophyCount"), 35) << "the file kept aside still holds the progress";
}

}  // namespace
}  // namespace mirel
