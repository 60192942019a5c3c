// Loading the shipped tables into CommonData against parsing the same texts with the bare JSON
// parser, and a preference set against the same row written straight through sqlite3.
#include "bench/BenchRatio.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/AssetsDataPath.h"
#include "game/data/AssetsPath.h"
#include "game/data/CommonData.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace mirel {
namespace {

namespace fs = std::filesystem;

const char* const kTables[] = {
    AssetsPath::Language,          AssetsDataPath::PROFILE,      AssetsDataPath::GLOBAL,      AssetsDataPath::COUNTRY,
    AssetsDataPath::NAME,          AssetsDataPath::DressUpPath,  AssetsDataPath::MakeUpPath,  AssetsDataPath::DressUpThumb,
    AssetsDataPath::MakeUpThumb,   AssetsDataPath::Win_lose_count, AssetsDataPath::NPC_dress, AssetsDataPath::TrophyRoadUnlock,
    AssetsDataPath::Comment,
};

// Reads every table from its file, maps each row onto its record and builds the groups.
void BM_TableLoad(benchmark::State& state) {
    Resources::SetRoot(MIREL_ASSET_DIR);
    for (auto _ : state) {
        CommonData data;
        if (!data.LoadTables()) state.SkipWithError("the shipped tables do not load");
        benchmark::DoNotOptimize(data.dic_DressData.size());
    }
}
BENCHMARK(BM_TableLoad)->Unit(benchmark::kMicrosecond);

// The same files read the same way, each parsed whole into a JSON document and nothing more.
void BM_TableParse(benchmark::State& state) {
    Resources::SetRoot(MIREL_ASSET_DIR);
    for (auto _ : state) {
        for (const char* table : kTables) {
            nlohmann::json doc = nlohmann::json::parse(*Resources::LoadText(table));
            benchmark::DoNotOptimize(doc.size());
        }
    }
}
BENCHMARK(BM_TableParse)->Unit(benchmark::kMicrosecond);

struct TempDir {
    fs::path path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "mirel-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempDir() { fs::remove_all(path); }
};

void BM_PrefsSet(benchmark::State& state) {
    TempDir dir;
    if (!PlayerPrefs::Open(dir.path)) state.SkipWithError("the preference store does not open");
    int i = 0;
    for (auto _ : state) PlayerPrefs::SetInt("TrophyCount", ++i);
    PlayerPrefs::Close();
}
BENCHMARK(BM_PrefsSet)->Unit(benchmark::kMicrosecond);

// A fresh WAL database with the same table, pragmas and row, one committed statement a set.
void BM_PrefsSetFloor(benchmark::State& state) {
    TempDir dir;
    sqlite3* db = nullptr;
    sqlite3_open((dir.path / "floor.sqlite3").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &insert, nullptr);
    int i = 0;
    for (auto _ : state) {
        sqlite3_bind_text(insert, 1, "TrophyCount", -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, "int", -1, SQLITE_STATIC);
        sqlite3_bind_int(insert, 3, ++i);
        if (sqlite3_step(insert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}
BENCHMARK(BM_PrefsSetFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mirel

int main(int argc, char** argv) {
    mirel::Log::SetConsoleEnabled(false);
    mirel::bench::RegisterRatio("table_load", "BM_TableLoad", "BM_TableParse");
    mirel::bench::RegisterRatio("prefs_set", "BM_PrefsSet", "BM_PrefsSetFloor");
    return mirel::bench::RunWithRatios(argc, argv);
}
