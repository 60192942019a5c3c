/*
 * Writes small material files into a scratch folder, loads them through Resources and checks the
 * values read or the error raised. The fixture points the global resource root at that folder for
 * each test and puts it back afterwards.
 */
#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace mirel {
namespace {

// Material files in a scratch resource folder.
class MaterialFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        root = std::filesystem::temp_directory_path() / ("mirel-mats-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Mats");
        Resources::SetRoot(root.string());
    }
    void TearDown() override {
        // The root is shared by the whole process, so it must be restored or later tests would
        // look in a deleted folder.
        Resources::SetRoot(MIREL_ASSET_DIR);
        std::filesystem::remove_all(root);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before any
    // load; an earlier file is overwritten.
    void Write(const std::string& text) { std::ofstream(root / "Mats" / "Look.json") << text; }
    std::filesystem::path root;
};

TEST_F(MaterialFileTest, FloatsAndColoursAreReadByName) {
    Write(R"({ "shader": "UI/ShinyFX", "floats": { "_ShinyFX_Pos_1": -1, "_ShinyFX_Width_1": 0.25 },
               "colors": { "_ShinyFX_Color_1": "#FF800080" } })");
    auto m = Resources::LoadMaterial("Mats/Look");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->shader, "UI/ShinyFX");
    EXPECT_FLOAT_EQ(m->GetFloat("_ShinyFX_Pos_1"), -1);
    EXPECT_FLOAT_EQ(m->GetFloat("_ShinyFX_Width_1"), 0.25f);
    // A name the file does not hold gives the caller's fallback.
    EXPECT_FLOAT_EQ(m->GetFloat("_Missing", 7), 7);
    const Color c = m->GetColor("_ShinyFX_Color_1");
    // Colours are written red, green, blue, alpha, so both 80 pairs read as 128 of 255.
    EXPECT_FLOAT_EQ(c.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(c.a, 128 / 255.0f);
}

TEST_F(MaterialFileTest, ABadParameterNamesTheFileAndTheKey) {
    struct Case {
        const char* json;
        const char* key;
    };
    // A bad entry is named by section and key, whereas a section of the wrong kind has only its
    // own name to give.
    for (const Case c : {Case{R"({ "floats": { "_Pos": "left" } })", "floats._Pos"},
                         Case{R"({ "floats": [1, 2] })", "floats"},
                         Case{R"({ "colors": { "_Tint": "pink" } })", "colors._Tint"},
                         Case{R"({ "colors": { "_Tint": 3 } })", "colors._Tint"}}) {
        SCOPED_TRACE(c.json);
        Write(c.json);
        try {
            Resources::LoadMaterial("Mats/Look");
            ADD_FAILURE() << "accepted";
        } catch (const AssetError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("Look.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.key), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace mirel
