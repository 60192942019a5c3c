#include "DataFixture.h"

#include "engine/assets/ContentLimits.h"

#include "game/data/GameBigTypeDataBase.h"
#include "game/data/GlobalJsonObject.h"
#include "game/data/HeadImgSelectData.h"
#include "game/data/TableTools.h"
#include "game/data/TrophyRoad.h"

namespace mirel {
namespace {

using TableManagerTest = testing::DataTest;

// Collects keys in the table's own iteration order, which is insertion order, so comparing the
// result checks the order of the rows as well as which ones are present.
std::vector<int> Keys(const IntTable<HeadImgSelectData>& t) {
    std::vector<int> keys;
    for (const auto& [id, row] : t) keys.push_back(id);
    return keys;
}

TEST_F(TableManagerTest, OnlyTheTwoBracketLinesIsAnEmptyTable) {
    WriteAsset("Table/avatar.txt", "[\n]");
    IntTable<HeadImgSelectData> rows;
    LogCapture log;
    EXPECT_FALSE(TableManager::Instance()->LoadTable("Table/avatar", rows));
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(TableManagerTest, RowsLoadInFileOrderWithOrWithoutTheirCommaAndKeepRowsAlreadyThere) {
    // The three rows differ in their endings: a comma before CR LF, a comma between spaces before
    // a bare LF, and no comma at all. The opening bracket is followed by CR LF too and still
    // counts as standing alone.
    WriteAsset("Table/avatar.txt", "[\r\n{\"ID\":9,\"unlock\":90},\r\n{\"ID\":2,\"unlock\":20} , \n{\"ID\":5,\"unlock\":50}\n]");
    IntTable<HeadImgSelectData> rows;
    auto first = std::make_shared<HeadImgSelectData>();
    first->ID = 100;
    // Key 100 does not occur in the file, so it can only be in the result if the load appends to
    // the container instead of replacing its content.
    rows.Add(100, first);
    EXPECT_FALSE(TableManager::Instance()->LoadTable("Table/avatar", rows));
    EXPECT_EQ(Keys(rows), (std::vector<int>{100, 9, 2, 5}));
    EXPECT_EQ(rows.at(2)->unlock, 20);
}

// Each broken table stops at its line: the rows before it stay and the error names the file,
// the line and the reason.
struct BrokenTable {
    const char* name;
    std::string text;
    int line;
    // Matched as a substring, so it may hold just the telling part of the full reason.
    const char* reason;
    // Keys left in the container, in order. It is empty when the brackets themselves are wrong,
    // because that is found before any row is read, even if the rows are good.
    std::vector<int> kept;
};

TEST_F(TableManagerTest, TheFirstBadRowStopsTheLoadAndIsNamed) {
    const BrokenTable cases[] = {
        {"bad json", "[\n{\"ID\":1},\n{\"ID\":2,,},\n{\"ID\":3}\n]", 3, "parse error", {1}},
        {"duplicate key", "[\n{\"ID\":1},\n{\"ID\":2},\n{\"ID\":1},\n{\"ID\":4}\n]", 4, "a second row with the key 1", {1, 2}},
        {"wrong kind", "[\n{\"ID\":1},\n{\"ID\":2,\"unlock\":\"ten\"}\n]", 3, "\"unlock\": expected an integer", {1}},
        {"fraction for an int", "[\n{\"ID\":1,\"unlock\":2.5}\n]", 2, "\"unlock\": expected an integer", {}},
        {"unknown key", "[\n{\"ID\":1},\n{\"ID\":2,\"unlcok\":3}\n]", 3, "\"unlcok\" is not a field of this table", {1}},
        {"not an object", "[\n{\"ID\":1},\n[2]\n]", 3, "expected one JSON object", {1}},
        {"empty line", "[\n{\"ID\":1},\n\n{\"ID\":3}\n]", 3, "parse error", {1}},
        {"line feed after the bracket", "[\n{\"ID\":1}\n]\n", 3, "ends with a line feed after the closing bracket", {}},
        // Not the table format at all: nothing of it is read.
        {"random bytes", "\x9c\x01\xff{\"ID\":1}\n\x07\x08]", 1, "the first line must be the opening bracket \"[\" alone", {}},
        {"no opening bracket", "{\"ID\":1},\n{\"ID\":2}\n]", 1, "the first line must be the opening bracket", {}},
        {"no closing bracket", "[\n{\"ID\":1},\n{\"ID\":2}", 3, "the last line must be the closing bracket \"]\" alone", {}},
        {"one line", "[", 1, "the last line must be the closing bracket", {}},
        {"a row nested deep", "[\n{\"ID\":1},\n{\"ID\":" + std::string(50000, '[') + "\n]", 3,
         "nested deeper than 64 levels (the jsonDepth limit)", {1}},
    };
    for (const BrokenTable& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case overwrites the same path, so the expectations hold only if LoadTable reads
        // the file again on each call.
        WriteAsset("Table/avatar.txt", c.text);
        IntTable<HeadImgSelectData> rows;
        LogCapture log;
        std::optional<TableLoadError> error = TableManager::Instance()->LoadTable("Table/avatar", rows);
        // Leaves the whole test on failure, skipping the remaining cases, because the lines below
        // dereference the optional.
        ASSERT_TRUE(error);
        EXPECT_EQ(Keys(rows), c.kept);
        EXPECT_EQ(error->line, c.line);
        EXPECT_THAT(error->message(), ::testing::HasSubstr((AssetDir() / "Table/avatar.txt").string() + ":" + std::to_string(c.line) + ": "));
        EXPECT_THAT(error->reason, ::testing::HasSubstr(c.reason));
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << "the caller reports it, once";
    }
}

// The row count is a setting: a table longer than it is refused whole, before any row is read.
TEST_F(TableManagerTest, ATableLongerThanTheRowLimitIsRefused) {
    // The limits are shared by the whole process, so a copy is taken before one of them is
    // lowered.
    const ContentLimits saved = ContentLimits::Current();
    ContentLimits::Current().tableRows = 2;
    WriteAsset("Table/avatar.txt", "[\n{\"ID\":1},\n{\"ID\":2},\n{\"ID\":3}\n]");
    IntTable<HeadImgSelectData> rows;
    auto error = TableManager::Instance()->LoadTable("Table/avatar", rows);
    // Restored ahead of the first ASSERT, which would otherwise return early and leave the limit
    // of 2 in force for later tests.
    ContentLimits::Current() = saved;
    ASSERT_TRUE(error);
    // The brackets are not counted: five lines make 3 rows. The message carries no line number,
    // since the file is refused as a whole.
    EXPECT_EQ(error->message(), (AssetDir() / "Table/avatar.txt").string() + ": 3 rows, more than the tableRows limit of 2");
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(TableManager::Instance()->LoadTable("Table/avatar", rows));  // within the default limit
}

TEST_F(TableManagerTest, AMissingTableIsAnErrorNamingIt) {
    IntTable<HeadImgSelectData> rows;
    LogCapture log;
    auto error = TableManager::Instance()->LoadTable("Table/nowhere", rows);
    ASSERT_TRUE(error);
    // The name appears just as the caller passed it, without directory or extension.
    EXPECT_EQ(error->message(), "Table/nowhere: the table resource is missing");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(TableManagerTest, StringKeyedAndListLoadsAndEveryFieldKind) {
    WriteAsset("Table/Global.txt", "[\n{\"stringID\":\"winPoint\",\"paraml\":\"10\"},\n{\"stringID\":\"pkbg\",\"paraml\":\"a#b\"}\n]");
    StringTable<GlobalJsonObject> global;
    EXPECT_FALSE(TableManager::Instance()->LoadTable("Table/Global", global));
    ASSERT_EQ(global.size(), 2u);
    EXPECT_EQ(global.front().first, "winPoint");
    EXPECT_EQ(global.at("pkbg")->paraml, "a#b");

    WriteAsset("Table/TrophyRoadUnlock.txt",
               "[\n{\"ID\":3,\"trophyRoadPoint\":20,\"unlockPartType\":3,\"ChengJiuTu\":\"Unlock_Glasses\",\"ZhuXianTu\":\"z\","
               "\"ZhuXianLunZhuanTu\":\"l\",\"unlockPartSpecific\":[9],\"betweenPoint\":1,\"towarUpOrNot\":true,"
               "\"ChengJiuDYY\":22001,\"ZhuXianDYY\":22002},\n{\"ID\":3,\"unlockPartType\":20}\n]");
    std::vector<std::shared_ptr<TrophyRoad>> road;
    EXPECT_FALSE(TableManager::Instance()->LoadTable("Table/TrophyRoadUnlock", road));  // a list has no keys to repeat
    ASSERT_EQ(road.size(), 2u);
    const TrophyRoad& r = *road[0];
    EXPECT_EQ(r.trophyRoadPoint, 20);
    // Enum fields are read from their integer values: 3 gives bigtype here, and 20 gives
    // RateReward in the second row.
    EXPECT_EQ(r.unlockPartType, ThroyRewardType::bigtype);
    EXPECT_EQ(r.ChengJiuTu, "Unlock_Glasses");
    EXPECT_EQ(r.unlockPartSpecific, std::vector<int>{9});
    EXPECT_TRUE(r.towarUpOrNot);
    EXPECT_EQ(r.ZhuXianDYY, 22002);
    EXPECT_EQ(road[1]->unlockPartType, ThroyRewardType::RateReward);
    EXPECT_TRUE(road[1]->unlockPartSpecific.empty());  // a key the row lacks keeps its default

    WriteAsset("Table/dressup.txt", "[\n{\"ID\":1,\"typeID\":1,\"Score\":20}\n]");
    IntTable<GameBigTypeDataBase> categories;
    EXPECT_FALSE(TableManager::Instance()->LoadTable("Table/dressup", categories));
    EXPECT_FLOAT_EQ(categories.at(1)->Score, 20.0f);  // an integer fills a float field
    EXPECT_EQ(categories.at(1)->typeID, BigEquipType::Dress);
}

TEST_F(TableManagerTest, GetDataByIdWithAMissingKeyGivesTheFirstRowAndLogs) {
    WriteAsset("Table/avatar.txt", "[\n{\"ID\":4,\"unlock\":0},\n{\"ID\":7,\"unlock\":70}\n]");
    IntTable<HeadImgSelectData> rows;
    ASSERT_FALSE(TableManager::Instance()->LoadTable("Table/avatar", rows));
    // Created after the load, so it counts only what the lookups log.
    LogCapture log;
    EXPECT_EQ(TableTools::getDataByID(7, rows)->unlock, 70);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    // No row has the key 99, so the first row in file order, ID 4, is returned. The logged error
    // names the row type and not the key that was asked for.
    EXPECT_EQ(TableTools::getDataByID(99, rows)->ID, 4);
    EXPECT_TRUE(log.Contains("Did not find the value of key is mirel::HeadImgSelectData", LogLevel::Error));

    log.Clear();
    StringTable<GlobalJsonObject> empty;
    // An empty table has no first row to fall back on, so the result is null and a caller has to
    // be ready for that.
    EXPECT_EQ(TableTools::getDataByID("winPoint", empty), nullptr);
    EXPECT_TRUE(log.Contains("Did not find the value of key is mirel::GlobalJsonObject", LogLevel::Error));
}

}  // namespace
}  // namespace mirel
