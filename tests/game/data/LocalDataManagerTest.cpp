/*
 * Follows saved values between the manager's callers, the in-memory cache and the files in the
 * data folder. Some calls write to disk at once, others change the cache until a sync, and the
 * tests tell them apart by reading or deleting the file behind the manager's back. Whole objects
 * take a separate route, one file per object, with its type checked on reading. Damaged files, a
 * writer killed midway and a blocked path show what must survive when something fails.
 */
#include "DataFixture.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace mirel {

// A whole object saved with SaveData111.
struct Outfit : LocalData {
    std::string name;
    std::vector<int> items;
};
// Only the object's own fields are written here; SaveNameID still has to come back from
// ReadData11, as the round trip below checks.
void to_json(nlohmann::json& j, const Outfit& o) { j = {{"name", o.name}, {"items", o.items}}; }
void from_json(const nlohmann::json& j, Outfit& o) {
    j.at("name").get_to(o.name);
    j.at("items").get_to(o.items);
}
struct Other : LocalData {};
void to_json(nlohmann::json& j, const Other&) { j = nlohmann::json::object(); }
// Accepts whatever it is given, so when an Outfit file is refused as Other, the refusal comes from
// the type check and not from parsing.
void from_json(const nlohmann::json&, Other&) {}

namespace {

namespace fs = std::filesystem;
using LocalDataManagerTest = testing::DataTest;

TEST_F(LocalDataManagerTest, ToFileNameKeepsNamesWithADotAfterTheFirstCharacter) {
    // A dot counts only from index 1 on: "a.b" is kept, while ".hidden", with its dot at index 0,
    // gets the extension.
    const std::pair<const char*, const char*> cases[] = {
        {"profile.json", "profile.json"},
        {"a.b", "a.b"},
        {"GlobleData/GlobleData", "GlobleData/GlobleData.json"},
        {".hidden", ".hidden.json"},
        {"plain", "plain.json"},
    };
    for (auto [name, file] : cases) EXPECT_EQ(LocalDataManager::ToFileName(name), file) << name;
}

TEST_F(LocalDataManagerTest, InitWritesTheMarkerAndKeepsTheGlobalFileOpen) {
    LocalDataManager& m = *LocalDataManager::Instance();
    m.init();
    const fs::path global = DataDir() / "GlobleData/GlobleData.json";
    EXPECT_EQ(nlohmann::json::parse(Slurp(global))["globleDataId"]["value"], 111);

    m.SaveGlobleData("volume", 0.5f);
    EXPECT_EQ(Slurp(global).find("volume"), std::string::npos);  // in memory until synced
    m.SyncGlobleData();
    EXPECT_NE(Slurp(global).find("volume"), std::string::npos);
    // Deleting a key reaches the file without a sync, unlike saving one, and the marker from init
    // stays.
    m.DelGlobleKey("volume");
    EXPECT_EQ(Slurp(global).find("volume"), std::string::npos);
    EXPECT_EQ(nlohmann::json::parse(Slurp(global))["globleDataId"]["value"], 111);
}

TEST_F(LocalDataManagerTest, ReadingAFileOnDiskLeavesItCachedAndCachedWritesKeepWhatTheFileHeld) {
    LocalDataManager& m = *LocalDataManager::Instance();
    m.saveDataToFile(42, "numbers");  // stored under its text form "42"
    m.saveDataToFile(std::string("hello"), "numbers");
    // saveDataToFile goes to the disk and leaves nothing in the cache; the read below is what
    // fills it.
    EXPECT_FALSE(SaveFileStore::FileExists("numbers.json", SaveLocation::Cache));

    LogCapture log;
    EXPECT_EQ(m.ReadData<int>("42", "numbers"), 42);
    EXPECT_TRUE(log.Contains("read:numbers.json", LogLevel::Info));
    EXPECT_TRUE(SaveFileStore::FileExists("numbers.json", SaveLocation::Cache));
    fs::remove(DataDir() / "numbers.json");
    EXPECT_EQ(m.ReadData<int>("42", "numbers"), 42);  // served from memory
    EXPECT_TRUE(m.FileExists("numbers"));
    EXPECT_EQ(m.ReadData<int>("nothing", "numbers", 7), 7);
    EXPECT_EQ(m.ReadData<int>("hello", "numbers", 7), 7);  // stored as a string, not an int

    // A cached write to a file that was never read keeps the keys already on disk.
    m.saveDataToFile(1, "mixed");
    // SaveData changes only the cache. The sync then writes both keys, so the "1" already on disk
    // must have been taken in first.
    m.SaveData(2, "mixed");
    m.syncDataToFile("mixed");
    nlohmann::json mixed = nlohmann::json::parse(Slurp(DataDir() / "mixed.json"));
    EXPECT_TRUE(mixed.contains("1"));
    EXPECT_TRUE(mixed.contains("2"));

    m.DelKey("1", "mixed");
    EXPECT_FALSE(nlohmann::json::parse(Slurp(DataDir() / "mixed.json")).contains("1"));
    m.DelData("mixed");
    EXPECT_FALSE(m.FileExists("mixed"));
    EXPECT_FALSE(fs::exists(DataDir() / "mixed.json"));
}

TEST_F(LocalDataManagerTest, ADamagedSaveFileIsReportedAndNeverWrittenOver) {
    LocalDataManager& m = *LocalDataManager::Instance();
    // Three kinds of damage: text cut off midway, valid JSON that is not an object, and an object
    // whose entry is a bare number.
    for (const char* damaged : {"{\"42\": {\"__type\": \"int\", \"val", "[1,2]", "{\"k\": 5}"}) {
        SCOPED_TRACE(damaged);
        SaveFileStore::ClearCache();
        Write(DataDir() / "broken.json", damaged);
        LogCapture log;
        EXPECT_EQ(m.ReadData<int>("42", "broken", -1), -1);
        EXPECT_TRUE(log.Contains((DataDir() / "broken.json").string() + " is damaged", LogLevel::Error));
        // Each way of changing the file is tried, and the file must keep its bytes through all of
        // them.
        m.saveDataToFile(5, "broken");
        m.SaveData(6, "broken");
        m.syncDataToFile("broken");
        m.DelKey("42", "broken");
        EXPECT_EQ(Slurp(DataDir() / "broken.json"), damaged);
    }
}

TEST_F(LocalDataManagerTest, AWriterKilledMidwayLeavesAWholeFile) {
    // 1 << 18 is 262144 characters, which makes a write long enough for the kill to have a good
    // chance of landing inside one.
    const std::string big(1 << 18, 'x');
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Log::SetConsoleEnabled(false);
        // The child never leaves this loop, so it cannot run on into the test framework. With i %
        // 10 as prefix there are at most ten different texts, which limits the keys.
        for (int i = 0;; ++i) LocalDataManager::Instance()->saveDataToFile(std::to_string(i % 10) + big, "race");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(fs::exists(DataDir() / "race.json"));
    nlohmann::json saved = nlohmann::json::parse(Slurp(DataDir() / "race.json"), nullptr, false);
    ASSERT_FALSE(saved.is_discarded());
    // The value is one digit followed by the long text, hence the extra 1.
    for (auto& [key, entry] : saved.items()) EXPECT_EQ(entry["value"].get<std::string>().size(), big.size() + 1);
}

TEST_F(LocalDataManagerTest, WholeObjectsRoundTripAndAWrongTypeGivesNothing) {
    LocalDataManager& m = *LocalDataManager::Instance();
    Outfit outfit;
    outfit.SaveNameID = 3;
    outfit.name = "gala";
    outfit.items = {1003, 12001};
    EXPECT_TRUE(m.SaveData111(outfit, "outfit"));
    // The file name is the given name, then SaveNameID, then ".data".
    ASSERT_TRUE(fs::exists(DataDir() / "outfit3.data"));

    std::optional<Outfit> back = m.ReadData11<Outfit>("outfit3.data");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "gala");
    EXPECT_EQ(back->items, outfit.items);
    EXPECT_EQ(back->SaveNameID, 3);

    EXPECT_FALSE(m.ReadData11<Other>("outfit3.data"));
    EXPECT_FALSE(m.ReadData11<Outfit>("missing.data"));
    Write(DataDir() / "junk.data", "\x01\x02not json");
    EXPECT_FALSE(m.ReadData11<Outfit>("junk.data"));

    LogCapture log;
    // A plain file stands where the folder would have to be, so the save must fail and report it.
    Write(DataDir() / "blocked", "a file where a folder is needed");
    EXPECT_FALSE(m.SaveData111(outfit, "blocked/outfit"));
    EXPECT_TRUE(log.Contains("Write:", LogLevel::Error));

    // No temporary file may remain, not even from the save that failed.
    for (auto& e : fs::recursive_directory_iterator(DataDir()))
        EXPECT_EQ(e.path().string().find(".tmp-"), std::string::npos) << e.path();
}

}  // namespace
}  // namespace mirel
