/*
 * Checks how a device locale becomes a language code and how that code chooses the texts the game
 * shows. Application::SetLocale plays the device, the rows in CommonData's LanguageTable name the
 * text table for a code, and LanguageManager::Init fills LanguageData with the chosen texts and
 * USLanguage with the English ones. Locale and rows must be in place before Init runs. Expected
 * texts are loaded separately through TableManager, so whole tables are compared instead of fixed
 * strings.
 */
#include "DataFixture.h"

#include "engine/assets/AssetError.h"
#include "game/framework/EventCenter.h"
#include "game/framework/Tools.h"

namespace mirel {
namespace {

class LanguageManagerTest : public testing::DataTest {
protected:
    // Clears the source while the singletons still exist; the base class resets them and deletes
    // the folder afterwards.
    void TearDown() override {
        Tools::SetLanguageSource(nullptr);
        DataTest::TearDown();
    }
    // Rows are held by pointer, and two loads of one table give different row objects, so the
    // texts are copied out by key to make tables comparable by content.
    static std::map<int, std::string> Texts(const IntTable<LanguageJsonObject>& t) {
        std::map<int, std::string> out;
        for (const auto& [id, row] : t) out[id] = row->text;
        return out;
    }
    // Loads into a local table, so CommonData stays untouched. A false result from LoadTable
    // counts as success.
    static std::map<int, std::string> TableTexts(const std::string& name) {
        IntTable<LanguageJsonObject> t;
        EXPECT_FALSE(TableManager::Instance()->LoadTable("Table/" + name, t));
        return Texts(t);
    }
    // Lets a test run Init without CommonData::LoadTables. The row ID is the device language code
    // plus one: English has code 10 and row 11, French code 14 and row 15.
    void AddLanguageRow(int id, const std::string& jsonName) {
        auto row = std::make_shared<LanguageInfoJsonObject>();
        row->ID = id;
        row->jsonName = jsonName;
        CommonData::Instance()->LanguageTable.Add(id, row);
    }
};

TEST_F(LanguageManagerTest, LocalesMapOntoDeviceLanguageCodes) {
    // The script outranks the region: zh-Hans-HK gives 40 although zh-HK gives 41, and zh-Hant-CN
    // gives 41 although zh-CN gives 40. An empty or unknown tag gives 42, while 0 is a real
    // language.
    const std::pair<const char*, int> cases[] = {
        {"en", 10},         {"en-GB", 10},      {"zh", 40},      {"zh-CN", 40},   {"zh-SG", 40},
        {"zh-Hans-HK", 40}, {"zh-TW", 41},      {"zh-HK", 41},   {"zh-MO", 41},   {"zh-Hant", 41},
        {"zh-Hant-CN", 41}, {"pt-BR", 28},      {"nb-NO", 26},   {"iw", 17},      {"sr-RS", 31},
        {"af", 0},          {"vi-VN", 39},      {"", 42},        {"xx", 42},      {"fil", 42},
    };
    for (auto [tag, code] : cases) EXPECT_EQ(LanguageManager::DeviceLanguageCode(tag), code) << tag;
    // The POSIX spelling, with an underscore and an encoding suffix, has to be understood as well.
    Application::SetLocale("ja_JP.UTF-8");
    EXPECT_EQ(LanguageManager::DeviceLanguage(), 22);
}

TEST_F(LanguageManagerTest, AnEnglishDeviceLoadsTheEnglishTableTwice) {
    Application::SetLocale("en-US");
    ASSERT_TRUE(CommonData::Instance()->LoadTables());
    LanguageManager::Instance()->Init();
    CommonData& d = *CommonData::Instance();
    const auto english = TableTexts("language_English");
    EXPECT_FALSE(english.empty());
    EXPECT_EQ(Texts(d.LanguageData), english);
    EXPECT_EQ(Texts(d.USLanguage), english);
    EXPECT_NE(d.LanguageData.front().second, d.USLanguage.front().second);  // two loads, two tables
    EXPECT_EQ(Tools::Instance()->GetLanguage(10001), english.at(10001));
}

TEST_F(LanguageManagerTest, TraditionalChineseDeviceKeepsEnglishBeside) {
    Application::SetLocale("zh-TW");
    ASSERT_TRUE(CommonData::Instance()->LoadTables());
    LanguageManager::Instance()->Init();
    EXPECT_EQ(Texts(CommonData::Instance()->LanguageData), TableTexts("language_ChineseTraditional"));
    EXPECT_EQ(Texts(CommonData::Instance()->USLanguage), TableTexts("language_English"));
    EXPECT_EQ(LanguageManager::Instance()->GetText(10001), TableTexts("language_ChineseTraditional").at(10001));
    // An unknown text ID throws; it does not give an empty string.
    EXPECT_THROW(LanguageManager::Instance()->GetText(-5), std::out_of_range);
}

TEST_F(LanguageManagerTest, ALanguageWithoutARowFallsBackToEnglish) {
    WriteAsset("Table/english.txt", "[\n{\"ID\":1,\"text\":\"One\"}\n]");
    AddLanguageRow(11, "english");
    // French needs row 15 and only row 11 exists, so English is used and a warning names code 14.
    Application::SetLocale("fr-FR");
    LogCapture log;
    LanguageManager::Instance()->Init();
    EXPECT_EQ(LanguageManager::Instance()->GetText(1), "One");
    EXPECT_TRUE(log.Contains("no row for the device language 14", LogLevel::Warning));
}

TEST_F(LanguageManagerTest, AMissingOrBrokenTextTableStopsStartUp) {
    WriteAsset("Table/english.txt", "[\n{\"ID\":1,\"text\":\"One\"},\n{\"ID\":1,\"text\":\"Again\"}\n]");
    AddLanguageRow(11, "english");
    // Here the row exists but its table does not. That case gets no English fallback: Init throws.
    AddLanguageRow(15, "french");
    Application::SetLocale("fr");
    EXPECT_THROW(LanguageManager::Instance()->Init(), AssetError);  // french is missing
    Application::SetLocale("en");
    try {
        LanguageManager::Instance()->Init();
        FAIL();
    } catch (const AssetError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("english.txt:3: a second row with the key 1"));
    }
}

TEST_F(LanguageManagerTest, TheGmSwitchReplacesTheTextsAndAsksScreensToRefresh) {
    Application::SetLocale("en");
    ASSERT_TRUE(CommonData::Instance()->LoadTables());
    LanguageManager::Instance()->Init();
    struct Screen {
        int refreshed = 0;
        void InitText() { ++refreshed; }
    } screen;
    // The two listeners form a chain: the load event reaches the manager, which replaces
    // LanguageData and raises the update event that reaches the screen.
    EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, &screen, &Screen::InitText);
    EventCenter::AddListener(MutiLanguageType::LoadMutiLanguage, LanguageManager::Instance(), &LanguageManager::OnLoadMutiLanguage);

    EventCenter::Broadcast(MutiLanguageType::LoadMutiLanguage, MutiLanguageType::language_Chinese);
    EXPECT_EQ(screen.refreshed, 1);
    EXPECT_EQ(Texts(CommonData::Instance()->LanguageData), TableTexts("language_Chinese"));
    EXPECT_EQ(Texts(CommonData::Instance()->USLanguage), TableTexts("language_English"));

    LogCapture log;
    // This value belongs to the same enum but names no language, so an error is logged and the
    // screen's count stays at 1.
    EventCenter::Broadcast(MutiLanguageType::LoadMutiLanguage, MutiLanguageType::UpdateMutiLanguage);
    EXPECT_EQ(screen.refreshed, 1);
    EXPECT_TRUE(log.Contains("UpdateMutiLanguage is not a language", LogLevel::Error));

    // The screen is a local object, so it has to leave the event centre before it goes out of
    // scope.
    EventCenter::RemoveListener(MutiLanguageType::UpdateMutiLanguage, &screen, &Screen::InitText);
    EventCenter::RemoveListener(MutiLanguageType::LoadMutiLanguage, LanguageManager::Instance(), &LanguageManager::OnLoadMutiLanguage);
}

}  // namespace
}  // namespace mirel
