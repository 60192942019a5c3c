/*
 * Bakes a handful of small pictures, writes the few game tables a contact sheet reads, and checks
 * the sheet's output files and its list of missing pictures. The fixture prepares a complete
 * folder for each test, and a test changes one table when it wants a failure. Table IDs double as
 * picture names, so a row whose ID was not baked shows up as missing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tools/bake/art/ArtBaker.h"
#include "tools/bake/common/BakeError.h"
#include "tools/bake/sheet/ContactSheet.h"

namespace mirel::bake {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

class ContactSheetTest : public ::testing::Test {
protected:
    // The bake has to be finished before a test builds a ContactSheet, because the sheet takes its
    // pictures from the out folder filled here.
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("mirel_sheet_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        const std::string square = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><rect width='10' "
                                   "height='10' fill='#f08'/></svg>";
        Write(root / "art/a.svg", square);
        // the bare model, one dress with its icon, and a hair piece without an icon
        Write(root / "art/manifest.json", R"({"pictures": [
            {"item": true, "name": "body", "source": "a.svg", "size": [80, 150]},
            {"item": true, "name": "face", "source": "a.svg", "size": [40, 40]},
            {"item": true, "name": "1000", "source": "a.svg", "size": [80, 150]},
            {"group": "Dress", "name": "1000", "source": "a.svg", "size": [20, 20]},
            {"item": true, "name": "11000", "source": "a.svg", "size": [40, 40]}]})");
        ArtBaker(root / "art/manifest.json", root / "out", root / "cache", 1).Run();
        Write(root / "Table/dressup.txt",
              "[\n{\"ID\":1,\"path\":\"Dress\",\"DeleteID\":1000,\"wearOrnot\":true}\n]");
        Write(root / "Table/makeup.txt", "[\n{\"ID\":11,\"path\":\"Hair\",\"DeleteID\":11000,\"wearOrnot\":true}\n]");
        Write(root / "Table/AllDressup.txt", "[\n{\"ID\":1000,\"BigEquipTypeID\":1,\"layerIndex01\":40}\n]");
        // 11001 is listed here without a picture in the manifest, which gives the test a piece
        // that is missing altogether.
        Write(root / "Table/FaceDressup.txt",
              "[\n{\"ID\":11000,\"BigEquipTypeID\":11,\"layerIndex01\":150},\n"
              "{\"ID\":11001,\"BigEquipTypeID\":11,\"layerIndex01\":150}\n]");
        WriteGlobal("100");
    }
    void TearDown() override { fs::remove_all(root); }

    // Takes the face layer as text and not as a number, so a test can write a value that does not
    // parse.
    void WriteGlobal(const std::string& face) {
        Write(root / "Table/Global.txt",
              "[\n{\"stringID\":\"face\",\"paraml\":\"" + face + "\"},\n{\"stringID\":\"body\",\"paraml\":\"10\"},\n"
              "{\"stringID\":\"origin_other\",\"paraml\":\"11000\"},\n"
              "{\"stringID\":\"origin_dressup\",\"paraml\":\"1000\"},\n"
              "{\"stringID\":\"origin_upper_lower\",\"paraml\":\"\"}\n]");
    }

    fs::path root;
};

// A plain ID in the result stands for the worn piece and a category path with an ID for its icon.
// 11001 therefore appears twice, as "11001" and as "Hair/11001".
TEST_F(ContactSheetTest, DrawsEveryCategoryAndNamesWhatIsMissing) {
    const auto missing = ContactSheet(root / "Table", root / "out").Write(root / "sheet.png", root / "parts");
    EXPECT_TRUE(fs::exists(root / "sheet.png"));
    EXPECT_TRUE(fs::exists(root / "parts/Dress.png"));
    EXPECT_TRUE(fs::exists(root / "parts/Hair.png"));
    // 11001 has neither a piece nor an icon, 11000 only lacks its icon
    EXPECT_EQ(missing, (std::vector<std::string>{"11001", "Hair/11000", "Hair/11001"}));
}

TEST_F(ContactSheetTest, ABadLayerSettingNamesTheGlobalTable) {
    WriteGlobal("front");
    try {
        // Construction alone must throw: no sheet is written here, so a bad setting has to be
        // found while the tables are read.
        ContactSheet(root / "Table", root / "out");
        ADD_FAILURE() << "accepted a face layer that is not a number";
    } catch (const BakeError& e) {
        EXPECT_NE(std::string(e.what()).find("Global.txt"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace mirel::bake
