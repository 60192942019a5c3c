/*
 * Runs the content checker over the shipped tables and over deliberately damaged copies, and gives
 * small texts straight to the table parser. ContentCopy copies the tables to a temporary folder,
 * Replace edits one spot there and returns its line, and Check lists the issues, which the tests
 * then search. The picture tests add a PictureCatalog, filled by hand or read from a manifest, in
 * which picture names are looked up. The broken cases quote table rows literally, so editing a
 * shipped table can require changing the matching case here.
 */
#include "tools/content_check/ContentChecker.h"
#include "tools/content_check/ContentTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using mirel::content::CheckOptions;
using mirel::content::ContentChecker;
using mirel::content::ContentIssue;
using mirel::content::ContentTable;
using mirel::content::PictureCatalog;

namespace {

const fs::path kAssets = MIREL_ASSET_DIR;
const fs::path kContent = MIREL_CONTENT_SOURCE_DIR;

// Binary mode leaves line ends untranslated, so a table that is read, edited and written back
// differs only in the edited spot.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of the statement, so the text is in the file before the
// checker opens it.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string Describe(const std::vector<ContentIssue>& issues) {
    std::string text;
    for (const auto& issue : issues) text += issue.Describe() + "\n";
    return text;
}

// A scratch copy of the shipped tables that a test may break.
class ContentCopy : public ::testing::Test {
protected:
    void SetUp() override {
        // The name of a parameterized test holds a slash, as in "NamesTheRow/case0". That makes
        // root_ a nested folder, so create_directories is needed below.
        root_ = fs::temp_directory_path() / ("mirel_content_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run may have left, so the copy starts without edited tables.
        fs::remove_all(root_);
        fs::create_directories(root_);
        fs::copy(kAssets / "Table", root_ / "Table", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Replaces the one occurrence of `from` in a table and returns the 1-based line it was on.
    int Replace(const std::string& table, const std::string& from, const std::string& to) {
        const fs::path file = root_ / "Table" / table;
        std::string text = Read(file);
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from << " not in " << table;
        EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from << " is not unique in " << table;
        // The checks above are non-fatal, and replace throws std::out_of_range when given npos, so
        // a missing text has to leave here.
        if (at == std::string::npos) return 0;
        const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
        Write(file, text.replace(at, from.size(), to));
        return line;
    }

    // Runs without a picture catalog and without templates, since the copy holds just the Table
    // folder.
    std::vector<ContentIssue> Check() const { return ContentChecker::Check({root_, std::nullopt, false}); }

    fs::path root_;
};

}  // namespace

// The broken cases rely on this baseline: as the unedited tables raise no issue, an issue found
// after an edit comes from that edit.
TEST(ContentCheck, ShippedContentPasses) {
    // The same switches as the build's check: pictures once the art manifest exists, effect
    // templates once their folder exists.
    CheckOptions options{kAssets, std::nullopt, fs::exists(kContent / "assets/Corvel/Prefabs/Emoji")};
    if (fs::exists(kContent / "art/manifest.json"))
        options.pictures = PictureCatalog::FromManifest(kContent / "art/manifest.json");
    const auto issues = ContentChecker::Check(options);
    EXPECT_TRUE(issues.empty()) << Describe(issues);
}

// The text in from must occur exactly once in the table, so it often carries the start of its row.
// The key is the one after the edit, which matters when the edit changes the key itself.
struct BrokenCase {
    const char* table;
    const char* from;
    const char* to;
    const char* key;     // expected row key
    const char* field;   // expected field
    const char* reason;  // part of the expected reason
};

// ContentCopy already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BrokenReference : public ContentCopy, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenReference, NamesTheRow) {
    const BrokenCase& c = GetParam();
    const int line = Replace(c.table, c.from, c.to);
    const auto issues = Check();
    // An edit may raise further issues elsewhere, so the expected one only has to be among them.
    // Table, line, key and field must match exactly, the reason only in part.
    const bool found = std::any_of(issues.begin(), issues.end(), [&](const ContentIssue& issue) {
        return issue.table == c.table && issue.line == line && issue.key == c.key && issue.field == c.field &&
               issue.reason.find(c.reason) != std::string::npos;
    });
    EXPECT_TRUE(found) << "expected " << c.table << " line " << line << " (" << c.key << ") \"" << c.field << "\": "
                       << c.reason << "\ngot:\n" << Describe(issues);
}

// Each case states where its report must land. In the first, row ID 1 of NPC_dress.txt moves from
// scene 101 to 9999, which Country.txt has no row for, so the report names that row and its Scene
// field. In the name.txt case key 5 becomes 50, and the report carries the new key because the
// keys no longer run on without a gap. A comment must equal its English language row, so dropping
// one exclamation mark is enough. Tests are named by position, so a case inserted in the middle
// renumbers those behind it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenReference,
    ::testing::Values(
        BrokenCase{"NPC_dress.txt", "{\"ID\":1,\"Scene\":101", "{\"ID\":1,\"Scene\":9999", "ID 1", "Scene", "theme 9999 is not in Country.txt"},
        BrokenCase{"TrophyRoadUnlock.txt", "[1010]", "[1099]", "ID 4", "unlockPartSpecific", "item 1099 is not in AllDressup.txt"},
        BrokenCase{"dressup.txt", "\"DeleteID\":4000", "\"DeleteID\":4999", "ID 4", "DeleteID", "item 4999 is not an item of this category"},
        BrokenCase{"FaceDressup.txt", "{\"ID\":12006,\"BigEquipTypeID\":12,\"layerIndex01\":115,\"appearScene\":[302]",
                   "{\"ID\":12006,\"BigEquipTypeID\":12,\"layerIndex01\":115,\"appearScene\":[777]", "ID 12006", "appearScene",
                   "theme 777 is not in Country.txt"},
        BrokenCase{"Country.txt", "\"topicName\":21101", "\"topicName\":29999", "ID 101", "topicName",
                   "text 29999 is missing from language_English.txt"},
        BrokenCase{"NPC_dress.txt", "{\"ID\":1,\"Scene\":101,\"part\":[2,3,4,5,11,12]", "{\"ID\":1,\"Scene\":101,\"part\":[1,3,4,5,11,12]",
                   "ID 1", "part", "theme 101 does not offer category 1 (Dress)"},
        BrokenCase{"Global.txt", "\"paraml\":\"2000#3000\"", "\"paraml\":\"2000#3000#10001\"", "stringID origin_upper_lower", "paraml",
                   "gives no way to replace default body piece 10001"},
        BrokenCase{"Global.txt", "\"paraml\":\"https://mirel.example/privacy\"", "\"paraml\":\"-x file:///etc\"",
                   "stringID privacyPolicy", "paraml", "must be an https:// address"},
        BrokenCase{"AllDressup.txt", "{\"ID\":1003,\"BigEquipTypeID\":1,\"layerIndex01\":40,\"appearScene\":[103,403],\"needTrophyorNot\":false}",
                   "{\"ID\":1003,\"BigEquipTypeID\":1,\"layerIndex01\":40,\"appearScene\":[103,403],\"needTrophyorNot\":true}", "ID 1003",
                   "needTrophyorNot", "no trophy-road row or rating gift unlocks it"},
        BrokenCase{"makeup.txt", "\"language\":20012", "\"language\":20099", "ID 12", "language", "text 20099 is missing"},
        BrokenCase{"name.txt", "{\"ID\":5,", "{\"ID\":50,", "ID 50", "ID", "keys must run 0 to"},
        BrokenCase{"Comment.txt", "{\"ID\":1,\"textID\":30001,\"text\":\"That dress", "{\"ID\":1,\"textID\":30001,\"txt\":\"That dress", "ID 1",
                   "txt", "unknown field"},
        BrokenCase{"Comment.txt", "{\"ID\":2,\"textID\":30002,", "{\"ID\":2,\"textID\":30099,", "ID 2", "textID",
                   "text 30099 is missing from language_Chinese.txt"},
        BrokenCase{"language_ChineseTraditional.txt", "{\"ID\":30003,\"text\":\"可以直接走秀了！\"}", "{\"ID\":30003,\"text\":\"\"}",
                   "ID 30003", "text", "empty text"},
        BrokenCase{"Comment.txt", "\"text\":\"Runway ready!\"", "\"text\":\"Runway ready\"", "ID 3", "text",
                   "differs from text 30003 of language_English.txt"},
        BrokenCase{"language_Chinese.txt", "{\"ID\":10063,\"text\":\"新分类：{0}\"}", "{\"ID\":10063,\"text\":\"新分类\"}", "ID 10063",
                   "text", "must hold the placeholder {0}"},
        BrokenCase{"avatar.txt", "{\"ID\":3,\"unlock\":0,\"hair\":11006}", "{\"ID\":3,\"unlock\":0,\"hair\":12001}", "ID 3", "hair",
                   "item 12001 is not a Hair item of FaceDressup.txt"},
        BrokenCase{"avatar.txt", "{\"ID\":5,\"unlock\":0,\"hair\":11004}", "{\"ID\":5,\"unlock\":0}", "ID 5", "hair", "missing field"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// Breaking the tutorial's cells points at theme 103's row, not at the item.
TEST_F(ContentCopy, TutorialCellsAreChecked) {
    // Only category 10 leaves the list of 15, which is enough to bring the theme below the 8 dress
    // categories it must offer.
    const int line = Replace("Country.txt", "\"type\":[1,4,5,6,7,8,9,10,11,12,13,14,15,16,17]", "\"type\":[1,4,5,6,7,8,9,11,12,13,14,15,16,17]");
    const auto issues = Check();
    const bool found = std::any_of(issues.begin(), issues.end(), [&](const ContentIssue& issue) {
        return issue.table == "Country.txt" && issue.line == line && issue.key == "ID 103" &&
               issue.reason.find("must offer 8 dress categories") != std::string::npos;
    });
    EXPECT_TRUE(found) << Describe(issues);
}

TEST_F(ContentCopy, AvatarRewardAtTheWrongCount) {
    // The avatar row changes, but the report lands on TrophyRoadUnlock.txt, whose row still opens
    // avatar 9 at the old 45. The line Replace returns is therefore of no use here.
    Replace("avatar.txt", "{\"ID\":9,\"unlock\":45,", "{\"ID\":9,\"unlock\":46,");
    const auto issues = Check();
    const bool found = std::any_of(issues.begin(), issues.end(), [](const ContentIssue& issue) {
        return issue.table == "TrophyRoadUnlock.txt" && issue.field == "trophyRoadPoint" &&
               issue.reason == "avatar 9 opens at 46 trophies, not here";
    });
    EXPECT_TRUE(found) << Describe(issues);
}

TEST_F(ContentCopy, MissingTextTableAndMissingText) {
    fs::remove(root_ / "Table/language_ChineseTraditional.txt");
    // The text includes the comma and the line feed, so the row goes without leaving an empty
    // line, which would be an issue of its own.
    Replace("language_English.txt", "{\"ID\":10023,\"text\":\"Preview\"},\n", "");
    // Both faults must show up in one run: a missing table does not stop the checks of the others.
    const auto issues = Check();
    const auto has = [&](const std::string& table, const std::string& reason) {
        return std::any_of(issues.begin(), issues.end(), [&](const ContentIssue& issue) {
            return issue.table == table && issue.reason.find(reason) != std::string::npos;
        });
    };
    EXPECT_TRUE(has("language_ChineseTraditional.txt", "the table file is missing")) << Describe(issues);
    EXPECT_TRUE(has("language_English.txt", "text 10023 is missing (a screen shows it)")) << Describe(issues);
}

// A template naming a picture the art manifest lacks is reported with its file, node and key; a
// picture of the manifest passes.
TEST_F(ContentCopy, TemplatePictureMissingFromTheManifest) {
    // The template lies under the same root as the tables, and its path relative to root_ is what
    // the issue gives as its table.
    Write(root_ / "Corvel/Prefabs/Items/Stop.json",
          R"({"name": "Stop", "children": [{"name": "Dot", "components": [{"type": "Image", "sprite": "@Road/Dot"}]},
                                           {"name": "Ring", "components": [{"type": "Image", "sprite": "@Road/Nope"}]}]})");
    PictureCatalog pictures;
    pictures.Add("Road", "Dot");
    const auto issues = ContentChecker::Check({root_, pictures, true});
    // The tables name pictures too, and this catalog with its single entry lacks them, so the
    // template's issues are picked out.
    std::vector<ContentIssue> found;
    std::copy_if(issues.begin(), issues.end(), std::back_inserter(found),
                 [](const ContentIssue& issue) { return issue.table == "Corvel/Prefabs/Items/Stop.json"; });
    ASSERT_EQ(found.size(), 1u) << Describe(issues);
    EXPECT_EQ(found[0].Describe(), "Corvel/Prefabs/Items/Stop.json (node Stop/Ring) field \"sprite\": picture \"@Road/Nope\" is not in the art manifest");
}

// The field rows is the number of rows Parse keeps, which can be above 0 even when an issue is
// expected.
struct FormatCase {
    const char* text;
    size_t rows;
    int issueLine;  // 0: no issue expected
    const char* reason;
};

class LineFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(LineFormat, ReadsOrReports) {
    const FormatCase& c = GetParam();
    const mirel::content::TableSchema schema{"avatar", "ID", {{"ID", mirel::content::FieldKind::Int},
                                                              {"unlock", mirel::content::FieldKind::Int}}};
    std::vector<ContentIssue> issues;
    const auto table = ContentTable::Parse(c.text, schema, issues);
    EXPECT_EQ(table.Rows().size(), c.rows);
    if (c.issueLine == 0) {
        EXPECT_TRUE(issues.empty()) << Describe(issues);
    } else {
        // One fault must give one issue, without follow-up reports. The ASSERT also guards the
        // access to issues[0].
        ASSERT_EQ(issues.size(), 1u) << Describe(issues);
        EXPECT_EQ(issues[0].line, c.issueLine);
        EXPECT_NE(issues[0].reason.find(c.reason), std::string::npos) << issues[0].Describe();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineFormat,
    ::testing::Values(FormatCase{"[\n]", 0, 0, ""},
                      FormatCase{"[\n{\"ID\":1,\"unlock\":0},\n{\"ID\":2,\"unlock\":5}\n]", 2, 0, ""},
                      FormatCase{"[\n{\"ID\":1,\"unlock\":0}\n]\n", 1, 4, "no line feed"},
                      FormatCase{"[\n{\"ID\":1,\"unlock\":0},\n{\"ID\":1,\"unlock\":5}\n]", 1, 3, "duplicate key (first used on line 2)"},
                      FormatCase{"[\n{\"ID\":1,\"unlock\":\"0\"}\n]", 0, 2, "must be an integer"},
                      FormatCase{"[\n{\"ID\":1}\n]", 0, 2, "missing field"},
                      FormatCase{"[\n{\"ID\":1,\"unlock\":0\n]", 0, 2, "not valid JSON"},
                      FormatCase{"[\n\n{\"ID\":1,\"unlock\":0}\n]", 1, 2, "empty line"},
                      FormatCase{"[{\"ID\":1,\"unlock\":0}]", 0, 1, "at least the two lines"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(PictureCatalog, ReadsTheBakersManifestAndReportsMissingPictures) {
    const fs::path file = fs::temp_directory_path() / "mirel_manifest_test.json";
    // The first entry belongs to group Road; the second, marked as an item, has no group and is
    // filed under kByName.
    Write(file, R"({"pictures": [{"group": "Road", "name": "Rome", "source": "a.svg"},
                                 {"item": true, "name": "bg_103", "source": "b.svg"}]})");
    const auto catalog = PictureCatalog::FromManifest(file);
    EXPECT_TRUE(catalog.Has("Road", "Rome"));
    EXPECT_FALSE(catalog.Has("road", "Rome"));  // group names are exact case
    EXPECT_TRUE(catalog.Has(PictureCatalog::kByName, "bg_103"));

    // Two pictures cannot cover the shipped tables, so the test looks for particular issues and
    // does not count them.
    const auto issues = ContentChecker::Check({kAssets, catalog, false});
    const auto missing = [&](const std::string& table, const std::string& reason) {
        return std::any_of(issues.begin(), issues.end(), [&](const ContentIssue& issue) {
            return issue.table == table && issue.reason == reason;
        });
    };
    EXPECT_TRUE(missing("Country.txt", "picture \"bg_101\" is not among the pictures looked up by name of the art manifest"));
    EXPECT_FALSE(missing("Country.txt", "picture \"bg_103\" is not among the pictures looked up by name of the art manifest"));
    EXPECT_TRUE(missing("TrophyRoadUnlock.txt", "picture \"Rome_Shadow\" is not in the picture group \"Road\" of the art manifest"));
    EXPECT_TRUE(missing("FaceDressup.txt", "picture \"12001\" is not in the picture group \"lipstick_tool\" of the art manifest"));
    // The catalog has no picture 12000 either, so the absence of this issue shows that the checker
    // does not ask for one in this group.
    EXPECT_FALSE(missing("FaceDressup.txt", "picture \"12000\" is not in the picture group \"lipstick_tool\" of the art manifest"));

    // An entry with neither a group nor the item mark cannot be filed, so reading the manifest
    // throws.
    Write(file, R"({"pictures": [{"name": "x"}]})");
    EXPECT_THROW(PictureCatalog::FromManifest(file), std::runtime_error);
    fs::remove(file);
}
