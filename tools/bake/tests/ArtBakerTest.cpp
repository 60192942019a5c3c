/*
 * Runs the art bake end to end: the fixture lays out SVG sources and a JSON manifest in a
 * temporary folder, bakes them, and the tests decode pictures from the zip bundles that come out.
 * A test that needs other pictures overwrites the manifest or a source before it bakes. Output and
 * cache stay on disk between the bakes of one test, which is what lets the tests tell a fresh
 * render from a reused one. Refused input is tested by the text of the BakeError it raises.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <array>
#include <filesystem>
#include <optional>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/PictureFile.h"
#include "tools/bake/art/ArtBaker.h"
#include "tools/bake/art/ArtManifest.h"
#include "tools/bake/common/BakeError.h"

namespace mirel::bake {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// The drawing space is 100 by 200 units, so a manifest size of [50, 100] halves the coordinates
// without changing the shape. Red's square at 40,90 with side 20 spans 40 to 60 and 90 to 110,
// which puts the middle of the whole picture inside it.
std::string Square(const char* colour, int x, int y, int size) {
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 200' width='100' height='200'><rect x='" +
           std::to_string(x) + "' y='" + std::to_string(y) + "' width='" + std::to_string(size) + "' height='" +
           std::to_string(size) + "' fill='" + colour + "'/></svg>";
}

struct Picture {
    int width = 0, height = 0;  // the whole picture, stored
    int layoutWidth = 0, layoutHeight = 0;
    int boxX = 0, boxY = 0, boxW = 0, boxH = 0;
    uint32_t centre = 0;  // ARGB of the whole picture's middle pixel (0 outside the stored box)
};

// Reads one entry of a bundle the way the game would: by exact entry name.
std::optional<Picture> ReadEntry(const fs::path& bundle, const std::string& entry) {
    int error = 0;
    zip_t* archive = zip_open(bundle.c_str(), ZIP_RDONLY, &error);
    if (!archive) return std::nullopt;
    zip_stat_t stat;
    // The size from zip_stat decides the buffer below, so it has to succeed before the entry is
    // opened. Flags of 0 leave libzip's name lookup case-sensitive, and the tests rely on that to
    // tell Ab.pic from ab.pic.
    zip_file_t* file = zip_stat(archive, entry.c_str(), 0, &stat) == 0 ? zip_fopen(archive, entry.c_str(), 0) : nullptr;
    // The archive is already open here, so this way out has to close it as well.
    if (!file) {
        zip_close(archive);
        return std::nullopt;
    }
    std::string bytes(stat.size, '\0');
    zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    zip_close(archive);
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    PictureFile::Header h;
    std::string why;
    if (!PictureFile::ReadHeader(data, bytes.size(), h, why)) return std::nullopt;
    std::vector<uint8_t> rgba(h.pixelBytes());
    if (!PictureFile::Decode(data, bytes.size(), h, rgba.data(), why)) return std::nullopt;
    Picture p{h.width, h.height, h.layoutW(), h.layoutH(), h.boxX, h.boxY, h.boxW, h.boxH, 0};
    // Decoded pixels cover the stored box and not the whole picture, so the middle is shifted into
    // box coordinates. For a 50x100 picture with its box at 19,44 the middle 25,50 becomes 6,6,
    // which lies inside a 12x12 box.
    const int cx = h.width / 2 - h.boxX, cy = h.height / 2 - h.boxY;
    if (cx >= 0 && cy >= 0 && cx < h.boxW && cy < h.boxH) {
        // Rows are boxW pixels long with four bytes each, in the order red, green, blue, alpha;
        // the next line packs them with alpha on top, so opaque red reads 0xffff0000.
        const uint8_t* c = rgba.data() + (static_cast<size_t>(cy) * h.boxW + cx) * 4;
        p.centre = uint32_t{c[3]} << 24 | uint32_t{c[0]} << 16 | uint32_t{c[1]} << 8 | c[2];
    }
    return p;
}

class ArtBakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so tests of this fixture do not share a folder.
        // Whatever an earlier run left there is deleted first, because an old cache or bundle
        // would change the counts the tests expect.
        root = fs::temp_directory_path() / ("mirel_art_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        Write(root / "art/red.svg", Square("#ff0000", 40, 90, 20));
        Write(root / "art/blue.svg", Square("#0000ff", 0, 50, 100));
        WriteManifest(R"([
          {"group": "Road", "name": "Ab", "source": "red.svg", "size": [50, 100]},
          {"group": "Road", "name": "Icon", "source": "red.svg", "size": [40, 40], "fit": "content", "pad": 0.1},
          {"item": true, "name": "Dress1", "source": "blue.svg", "size": [100, 200]}])");
    }
    void TearDown() override { fs::remove_all(root); }

    void WriteManifest(const std::string& pictures) { Write(root / "art/manifest.json", "{\"pictures\": " + pictures + "}"); }
    // Builds a new ArtBaker for each call, so what one bake knows of the one before can come only
    // from the out and cache folders.
    ArtBakeReport Bake() { return ArtBaker(root / "art/manifest.json", root / "out", root / "cache", 2).Run(); }

    fs::path root;
};

TEST_F(ArtBakerTest, WritesGroupAndItemBundlesUnderTheNamesTheLoaderOpens) {
    const auto report = Bake();
    // Three pictures make two bundles: Ab and Icon share the group Road, while Dress1 is an item
    // and gets a bundle of its own.
    EXPECT_EQ(report.pictures, 3);
    EXPECT_EQ(report.rendered, 3);
    EXPECT_EQ(report.bundlesWritten, 2);

    // Group bundles are named in lower case, entries keep the exact case of the asset name.
    auto ab = ReadEntry(root / "out/thumb/road.bytes", "Ab.pic");
    // A fatal assertion, because the lines after it dereference the optional.
    ASSERT_TRUE(ab);
    EXPECT_EQ(ab->width, 50);
    EXPECT_EQ(ab->height, 100);
    EXPECT_EQ(ab->centre, 0xffff0000u);
    EXPECT_FALSE(ReadEntry(root / "out/thumb/road.bytes", "ab.pic"));
    // Only the drawn square is stored (10 pixels at 20,45) with a clear pixel round it, placed
    // where it sits in the whole picture.
    EXPECT_EQ((std::array{ab->boxX, ab->boxY, ab->boxW, ab->boxH}), (std::array{19, 44, 12, 12}));

    // An icon frames the drawn area: the 20-unit square fills the picture but for the pad.
    auto icon = ReadEntry(root / "out/thumb/road.bytes", "Icon.pic");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->centre, 0xffff0000u);

    auto dress = ReadEntry(root / "out/item/dress1.bytes", "Dress1.pic");
    ASSERT_TRUE(dress);
    EXPECT_EQ(dress->width, 100);
    EXPECT_EQ(dress->centre, 0xff0000ffu);
    // A box that reaches the picture's sides keeps no margin beyond them.
    EXPECT_EQ((std::array{dress->boxX, dress->boxY, dress->boxW, dress->boxH}), (std::array{0, 49, 100, 102}));
}

// A picture drawn at a quarter of its size is stored at that size: the same drawing over a
// quarter of the pixels each way, still laying out at its whole size.
TEST_F(ArtBakerTest, APictureIsStoredAtTheScaleItIsDrawnAtAndKeepsItsLayoutSize) {
    // Both pictures use the same source and size, so drawnScale is the one setting that can make
    // their stored sizes differ. A quarter of 100x200 is 25x50, while the layout size stays
    // 100x200.
    WriteManifest(R"([{"item": true, "name": "Dress1", "source": "blue.svg", "size": [100, 200]},
                      {"item": true, "name": "Dress2", "source": "blue.svg", "size": [100, 200], "drawnScale": 0.25}])");
    Bake();
    auto whole = ReadEntry(root / "out/item/dress1.bytes", "Dress1.pic");
    auto small = ReadEntry(root / "out/item/dress2.bytes", "Dress2.pic");
    ASSERT_TRUE(whole && small);
    EXPECT_EQ((std::array{whole->width, whole->height, whole->layoutWidth, whole->layoutHeight}),
              (std::array{100, 200, 100, 200}));
    EXPECT_EQ((std::array{small->width, small->height, small->layoutWidth, small->layoutHeight}),
              (std::array{25, 50, 100, 200}));
    // The blue square (y 50 to 150 of the 200) at a quarter: rows 12 to 37 with a clear row round them.
    EXPECT_EQ((std::array{small->boxX, small->boxY, small->boxW, small->boxH}), (std::array{0, 11, 25, 28}));
    EXPECT_EQ(small->centre, 0xff0000ffu);
}

// The steps build on each other: each bake is compared with what the bakes before it left on disk,
// so their order cannot be changed freely.
TEST_F(ArtBakerTest, RebakesOnlyWhatChanged) {
    Bake();
    const auto idle = Bake();
    EXPECT_EQ(idle.rendered, 0);
    EXPECT_EQ(idle.bundlesWritten, 0);

    // Dress1 is the one picture drawn from blue.svg, so one render and one bundle are expected and
    // the Road bundle must stay as it was.
    Write(root / "art/blue.svg", Square("#00ff00", 0, 50, 100));
    const auto touched = Bake();
    EXPECT_EQ(touched.rendered, 1);
    EXPECT_EQ(touched.bundlesWritten, 1);
    EXPECT_EQ(ReadEntry(root / "out/item/dress1.bytes", "Dress1.pic")->centre, 0xff00ff00u);

    // A picture dropped from the manifest takes its bundle with it; a lost bundle is rewritten.
    WriteManifest(R"([{"group": "Road", "name": "Ab", "source": "red.svg", "size": [50, 100]}])");
    const auto dropped = Bake();
    // The Road group loses Icon here, yet Ab itself has not changed, so nothing may be rendered
    // again.
    EXPECT_EQ(dropped.rendered, 0);
    EXPECT_EQ(dropped.bundlesRemoved, 1);
    EXPECT_FALSE(fs::exists(root / "out/item/dress1.bytes"));
    // No source or manifest entry changes before the next bake, so the missing file alone has to
    // cause the write.
    fs::remove(root / "out/thumb/road.bytes");
    EXPECT_EQ(Bake().bundlesWritten, 1);
    EXPECT_TRUE(ReadEntry(root / "out/thumb/road.bytes", "Ab.pic"));
}

// Calls ArtManifest::Load directly, so these entries must be refused while the manifest is read,
// before a bake starts. The text expected is a fragment of the message; two cases also pin the
// picture's index and name. "A" and "a" count as duplicates because item bundles are named in
// lower case and would land in the same file.
TEST_F(ArtBakerTest, BadEntriesNameThePictureAndTheKey) {
    const struct {
        const char* pictures;
        const char* expected;
    } cases[] = {
        {R"([{"group": "UI", "name": "a", "source": "missing.svg", "size": [1, 1]}])", "picture 0 (\"a\"): key \"source\""},
        {R"([{"group": "UI", "name": "a", "source": "red.svg", "size": [0, 1]}])", "key \"size\""},
        {R"([{"group": "UI", "name": "a", "source": "red.svg", "size": [1.5, 1]}])", "key \"size\""},
        {R"([{"group": "UI", "item": true, "name": "a", "source": "red.svg", "size": [1, 1]}])", "key \"group\""},
        {R"([{"name": "a", "source": "red.svg", "size": [1, 1]}])", "key \"group\""},
        {R"([{"group": "UI", "name": "../a", "source": "red.svg", "size": [1, 1]}])", "key \"name\""},
        {R"([{"group": "UI", "name": "a", "source": "../red.svg", "size": [1, 1]}])", "key \"source\""},
        {R"([{"item": true, "name": "A", "source": "red.svg", "size": [1, 1]},
            {"item": true, "name": "a", "source": "red.svg", "size": [1, 1]}])", "picture 1 (\"a\"): key \"name\""},
        {R"([{"group": "UI", "name": "a", "source": "red.svg", "size": [1, 1], "fit": "cover"}])", "key \"fit\""},
        {R"([{"group": "UI", "name": "a", "source": "red.svg", "size": [8, 8], "drawnScale": 0}])", "key \"drawnScale\""},
        {R"([{"group": "UI", "name": "a", "source": "red.svg", "size": [8, 8], "drawnScale": 2}])", "key \"drawnScale\""},
    };
    for (const auto& c : cases) {
        WriteManifest(c.pictures);
        try {
            ArtManifest::Load(root / "art/manifest.json");
            // ADD_FAILURE does not end the test, so one accepted entry does not hide the cases
            // after it.
            ADD_FAILURE() << "accepted " << c.pictures;
        } catch (const BakeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("manifest.json"), std::string::npos) << e.what();
        }
    }
}

TEST_F(ArtBakerTest, AnSvgWithoutViewBoxIsRefusedWithItsPath) {
    // Replaces a source of the default manifest, so the refusal has to come out of a full bake.
    // The message must name the file, since the manifest entries themselves are in order.
    Write(root / "art/red.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>");
    try {
        Bake();
        ADD_FAILURE() << "baked an SVG without viewBox";
    } catch (const BakeError& e) {
        EXPECT_NE(std::string(e.what()).find("red.svg: needs a viewBox"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace mirel::bake
