/*
 * Loads the game's tables through CommonData and checks both the complete result and how loading
 * stops. The shipped tables are compared with a plain line count of their files, and the groups
 * with the tables they come from. The failure tests copy the tables to a scratch folder, spoil one
 * file, point Resources there and expect an AssetError naming that file. Singletons keep what they
 * loaded, so tests that load repeatedly must drop them between passes.
 */
#include "DataFixture.h"

#include "engine/assets/AssetError.h"

#include <algorithm>
#include <set>

namespace mirel {
namespace {

namespace fs = std::filesystem;
using CommonDataTest = testing::DataTest;

// Counts the rows without the game's parser: each row has its own line, and the two bracket lines
// are taken off. A file that cannot be opened has zero lines, and the unsigned result wraps to a
// huge number that matches no table.
size_t RowsInFile(const std::string& table) {
    std::ifstream in(std::string(MIREL_ASSET_DIR) + "/Table/" + table + ".txt");
    size_t lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines - 2;
}

// Every group holds exactly the rows of its key, in table order, and no group is empty.
template <typename K, typename T, typename KeyOf>
void ExpectGrouped(const OrderedMap<K, std::vector<std::shared_ptr<T>>>& groups, const IntTable<T>& table, KeyOf keyOf) {
    size_t total = 0;
    for (const auto& [key, rows] : groups) {
        EXPECT_FALSE(rows.empty());
        // Collects the rows of this key again straight from the table, which gives both the right
        // members and the right order.
        std::vector<std::shared_ptr<T>> expected;
        for (const auto& [id, row] : table)
            if (keyOf(*row) == key) expected.push_back(row);
        EXPECT_EQ(rows, expected);  // the same records, in table order
        total += rows.size();
    }
    // Each group was found complete, so an equal total means that no key is missing and none
    // appears twice.
    EXPECT_EQ(total, table.size());
}

TEST_F(CommonDataTest, TheShippedTablesLoadCompletelyAndTheGroupsMatchThem) {
    CommonData& d = *CommonData::Instance();
    ASSERT_NO_THROW(d.Init());
    EXPECT_FALSE(d.loadError);
    EXPECT_EQ(d.LanguageTable.size(), RowsInFile("default_language"));
    EXPECT_EQ(d.dic_HeadImgSelectData.size(), RowsInFile("avatar"));
    EXPECT_EQ(d.GlobalTable.size(), RowsInFile("Global"));
    EXPECT_EQ(d.dic_ThemeData.size(), RowsInFile("Country"));
    EXPECT_EQ(d.dic_PlayerNameData.size(), RowsInFile("name"));
    EXPECT_EQ(d.dic_DressUpEquipTypeData.size(), RowsInFile("dressup"));
    EXPECT_EQ(d.dic_MakeUpEquipTypeData.size(), RowsInFile("makeup"));
    EXPECT_EQ(d.dic_DressUpData.size(), RowsInFile("AllDressup"));
    EXPECT_EQ(d.dic_MakeUpData.size(), RowsInFile("FaceDressup"));
    EXPECT_EQ(d.dic_WinLose.size(), RowsInFile("Win_lose_count"));
    EXPECT_EQ(d.dic_NPCDress.size(), RowsInFile("NPC_dress"));
    EXPECT_EQ(d.dic_TrophyRoad.size(), RowsInFile("TrophyRoadUnlock"));
    EXPECT_EQ(d.dic_DialogData.size(), RowsInFile("Comment"));
    EXPECT_TRUE(d.analyzeCountry);

    ExpectGrouped(d.dic_ThemeNPCDress, d.dic_NPCDress, [](const NPCDress& r) { return r.Scene; });
    ExpectGrouped(d.dic_Country, d.dic_ThemeData, [](const ThemeData& r) { return r.cityID; });
    ExpectGrouped(d.dic_DressData, d.dic_DressUpData, [](const DressUpData& r) { return r.BigEquipTypeID; });
    ExpectGrouped(d.dic_MakeData, d.dic_MakeUpData, [](const MakeUpData& r) { return r.BigEquipTypeID; });
    // Groups come in the order their first row appears.
    EXPECT_EQ(d.dic_Country.front().first, d.dic_ThemeData.front().second->cityID);

    // The save files were prepared: the global file carries its marker.
    nlohmann::json global = nlohmann::json::parse(Slurp(DataDir() / "GlobleData/GlobleData.json"));
    EXPECT_EQ(global["globleDataId"]["value"], 111);
}

TEST_F(CommonDataTest, ABrokenTableStopsStartUpThereWithOneMessage) {
    fs::create_directories(AssetDir());
    // The tables are copied so that the shipped files stay untouched. The root is switched before
    // Init, which would otherwise read the shipped ones.
    fs::copy(std::string(MIREL_ASSET_DIR) + "/Table", AssetDir() / "Table", fs::copy_options::recursive);
    std::string country = Slurp(AssetDir() / "Table/Country.txt");
    size_t third = country.find('\n', country.find('\n') + 1);
    country.insert(third + 1, "{\"ID\":\"oops\"},\n");  // becomes line 3
    Write(AssetDir() / "Table/Country.txt", country);
    Resources::SetRoot(AssetDir().string());

    CommonData& d = *CommonData::Instance();
    try {
        d.Init();
        FAIL() << "Init did not stop";
    } catch (const AssetError& e) {
        EXPECT_EQ(std::string(e.what()), (AssetDir() / "Table/Country.txt").string() + ":3: \"ID\": expected an integer, found \"oops\"");
    }
    // Must be an ASSERT, because the next line reads through loadError.
    ASSERT_TRUE(d.loadError);
    EXPECT_EQ(d.loadError->line, 3);
    EXPECT_EQ(d.dic_ThemeData.size(), 1u);    // the row before the bad one stays
    EXPECT_FALSE(d.GlobalTable.empty());      // earlier tables loaded
    EXPECT_TRUE(d.dic_PlayerNameData.empty());  // later ones did not
    EXPECT_TRUE(d.dic_Country.empty());
    EXPECT_FALSE(fs::exists(DataDir() / "GlobleData"));  // nor were the save files touched
}

// A table the game cannot play without is broken content when it has no rows: start-up stops
// at it, naming the file.
TEST_F(CommonDataTest, ANeededTableWithNoRowsStopsStartUp) {
    fs::create_directories(AssetDir());
    fs::copy(std::string(MIREL_ASSET_DIR) + "/Table", AssetDir() / "Table", fs::copy_options::recursive);
    Resources::SetRoot(AssetDir().string());
    for (const char* table : {"Win_lose_count", "name", "NPC_dress", "makeup"}) {
        SCOPED_TRACE(table);
        const fs::path file = AssetDir() / "Table" / (std::string(table) + ".txt");
        const std::string shipped = Slurp(file);
        // Valid brackets with nothing between them, so the missing rows are the only thing to
        // complain about.
        Write(file, "[\n]");
        // Drops the instance, so the next Instance() call starts with empty tables and reads the
        // files again.
        CommonData::SetInstance(nullptr);
        LogCapture log;
        try {
            CommonData::Instance()->Init();
            // Unlike FAIL, this does not return, so the file is still restored below and the
            // remaining tables are tried.
            ADD_FAILURE() << "Init did not stop";
        } catch (const AssetError& e) {
            EXPECT_EQ(std::string(e.what()), file.string() + ": the table has no rows, and the game needs at least one");
        }
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << "the one message is the run's, not the reader's";
        // Put back before the next pass; otherwise two tables would be empty and the error could
        // name the wrong one.
        Write(file, shipped);
    }
    CommonData::SetInstance(nullptr);
    EXPECT_TRUE(CommonData::Instance()->LoadTables());  // the shipped ones all have rows
}

// The language texts are read the same way: a file that lost a bracket line is broken, and so
// is one with no rows.
TEST_F(CommonDataTest, BrokenLanguageTextsStopStartUp) {
    fs::create_directories(AssetDir());
    fs::copy(std::string(MIREL_ASSET_DIR) + "/Table", AssetDir() / "Table", fs::copy_options::recursive);
    Resources::SetRoot(AssetDir().string());
    const fs::path english = AssetDir() / "Table/language_English.txt";
    const std::string shipped = Slurp(english);
    struct Case {
        std::string text, says;
    };
    const std::string cut = shipped.substr(0, shipped.rfind('\n'));
    const std::string lastLine = std::to_string(std::count(cut.begin(), cut.end(), '\n') + 1);
    for (const Case& c : {Case{cut, ":" + lastLine + ": the last line must be the closing bracket"},
                          Case{shipped.substr(shipped.find('\n') + 1), ":1: the first line must be the opening bracket"},
                          Case{"[\n]", ": the table has no rows"}}) {
        SCOPED_TRACE(c.says);
        Write(english, c.text);
        // Forgets the language texts of the previous case, and the locale is set again after it so
        // that the English file is the one read.
        ResetSingletons();
        Application::SetLocale("en-US");
        // The common tables must load even now: the spoiled file is read only by LanguageManager,
        // and the error has to come from there.
        ASSERT_TRUE(CommonData::Instance()->LoadTables());
        try {
            LanguageManager::Instance()->Init();
            ADD_FAILURE() << "Init did not stop";
        } catch (const AssetError& e) {
            // Only the beginning of the message, file, place and reason, is compared, as the text
            // may go on after it.
            EXPECT_THAT(e.what(), ::testing::HasSubstr(english.string() + c.says));
        }
    }
}

}  // namespace
}  // namespace mirel
