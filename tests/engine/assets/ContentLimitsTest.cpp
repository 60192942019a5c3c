#include "engine/anim/AnimationClip.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/ContentLimits.h"
#include "engine/assets/PictureFile.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/PixelBuffer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <zip.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace mirel {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class ContentLimitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "mirel-limits-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        saved_ = ContentLimits::Current();
        Resources::SetRoot(root_.string());
        Scene::Active().Clear();
    }
    void TearDown() override {
        ContentLimits::Current() = saved_;
        Scene::Active().Clear();
        Resources::SetRoot(MIREL_ASSET_DIR);
        fs::remove_all(root_);
    }
    fs::path Write(const std::string& relative, const std::string& bytes) {
        fs::path file = root_ / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // A bundle of stored (uncompressed) entries.
    fs::path MakeBundle(const std::string& relative, const std::vector<std::pair<std::string, std::string>>& entries) {
        fs::path file = root_ / relative;
        fs::create_directories(file.parent_path());
        int err = 0;
        zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        EXPECT_NE(z, nullptr);
        for (const auto& [name, bytes] : entries) {
            zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
            zip_int64_t index = zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE);
            EXPECT_GE(index, 0);
            zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        }
        EXPECT_EQ(zip_close(z), 0);
        return file;
    }
    std::string RealPng(int w, int h) {
        fs::path file = root_ / "real.png";
        std::string error;
        EXPECT_TRUE(ImageCodec::SavePng(PixelBuffer::Filled(w, h, 0x40c0ffff), file.string(), error)) << error;
        std::string bytes = Read(file);
        fs::remove(file);
        return bytes;
    }

    fs::path root_;
    ContentLimits saved_;
};

uint32_t Crc32(const std::string& bytes) {
    uint32_t crc = 0xffffffffu;
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string BigEndian(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

std::string Chunk(const std::string& type, const std::string& data) {
    return BigEndian(static_cast<uint32_t>(data.size())) + type + data + BigEndian(Crc32(type + data));
}

// A PNG whose header claims width × height (colour type 6 RGBA, 3 palette) over a body of a few
// bytes: what a decoder believing the header would allocate for is the whole claim.
std::string ClaimingPng(uint32_t width, uint32_t height, char colourType) {
    std::string ihdr = BigEndian(width) + BigEndian(height) + std::string{8, colourType, 0, 0, 0};
    std::string png = "\x89PNG\r\n\x1a\n" + Chunk("IHDR", ihdr);
    if (colourType == 3) png += Chunk("PLTE", std::string("\0\0\0", 3));
    return png + Chunk("IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) + Chunk("IEND", "");
}

std::string Nested(int depth, const std::string& open, const std::string& inner, const std::string& close) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    s += inner;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}

// Every JSON reader of shipped content refuses a file nested far deeper than any the game ships,
// before anything walks it, and names the file.
TEST_F(ContentLimitsTest, DeeplyNestedJsonIsRefusedByEveryReaderNamingTheFile) {
    const std::string deepTemplate =
        "{\"name\":\"T\",\"children\":[" + Nested(50000, "{\"name\":\"n\",\"children\":[", "", "]}") + "]}";
    const std::string deepClip = "{\"length\":1,\"tracks\":" + Nested(50000, "[", "", "]") + "}";
    struct Reader {
        const char* what;
        std::function<void()> read;
    };
    const Reader readers[] = {
        {"template", [&] { Template::Parse(deepTemplate, "Deep/Template.json"); }},
        {"clip", [&] { AnimationClip::Parse(deepClip, "Deep/Template.json"); }},
        {"material", [&] {
             Write("Deep/Template.json", "{\"textures\":" + Nested(50000, "{\"a\":", "1", "}") + "}");
             Resources::LoadMaterial("Deep/Template");
         }},
    };
    for (const Reader& r : readers) {
        SCOPED_TRACE(r.what);
        try {
            r.read();
            ADD_FAILURE() << "read without complaint";
        } catch (const AssetError& e) {
            EXPECT_THAT(e.what(), HasSubstr("Template.json: nested deeper than 64 levels (the jsonDepth limit)"));
        }
    }
    // At the limit the nesting itself is no fault (the clip is then refused for what it holds).
    try {
        AnimationClip::Parse("{\"length\":1,\"tracks\":" + Nested(63, "[", "", "]") + "}", "ok.json");
    } catch (const AssetError& e) {
        EXPECT_THAT(e.what(), ::testing::Not(HasSubstr("nested deeper")));
    }
}

// A tree made in code has no text to measure: building it stops at the same depth instead of
// recursing once per level.
TEST_F(ContentLimitsTest, ATemplateTreeDeeperThanTheLimitIsRefusedWhileBuilding) {
    nlohmann::json leaf = {{"name", "n"}};
    for (int i = 0; i < 20000; ++i) {  // moved in, never copied: a copy would recurse per level
        nlohmann::json parent = {{"name", "n"}, {"children", nlohmann::json::array()}};
        parent["children"].push_back(std::move(leaf));
        leaf = std::move(parent);
    }
    leaf["name"] = "Deep";
    try {
        Template::FromJson(std::move(leaf), "Deep.json");
        ADD_FAILURE() << "built without complaint";
    } catch (const AssetError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Deep.json: node 'Deep/n/n/n"));
        EXPECT_THAT(e.what(), HasSubstr("nodes nested deeper than 64 levels"));
    }
    EXPECT_TRUE(Scene::Active().roots().empty());  // the half-built copy is gone
}

// A picture whose header claims more than the limits is refused from the header alone, named
// with the limit it broke, and is then missing as any absent picture is; a real one still loads.
TEST_F(ContentLimitsTest, PicturesLargerThanTheLimitsAreRefusedFromTheirHeader) {
    MakeBundle("StreamingAssets/thumb/face.bytes", {{"huge.png", ClaimingPng(30000, 30000, 6)},
                                                     {"palette.png", ClaimingPng(16384, 33000, 3)},
                                                     {"heavy.png", ClaimingPng(8000, 8000, 6)},
                                                     {"fine.png", RealPng(6, 4)}});
    auto bundle = Resources::GetBundle("thumb/face");
    ASSERT_NE(bundle, nullptr);
    struct Case {
        const char* name;
        const char* says;
    };
    for (Case c : {Case{"huge", "30000×30000 pixels is larger than the pictureSide limit of 8192"},
                   Case{"palette", "16384×33000 pixels is larger than the pictureSide limit of 8192"},
                   Case{"heavy", "8000×8000 pixels decode to 256000000 bytes, more than the pictureBytes limit of 67108864"}}) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_EQ(bundle->LoadSprite(c.name), nullptr);
        EXPECT_TRUE(log.Contains(std::string("Picture '") + c.name + "' in '" + bundle->path() + "' is refused: " + c.says,
                                 LogLevel::Error));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    // The shipped picture file says the whole picture's size in its header: the same limit holds.
    const PixelBuffer dot = PixelBuffer::Filled(2, 2, 0xff0000ff);
    std::string claimed = PictureFile::Encode(2, 2, dot.rgba.data());
    const std::string tenThousand = {'\x10', '\x27', 0, 0};
    claimed.replace(8, 4, tenThousand).replace(12, 4, tenThousand);
    {
        LogCapture log;
        EXPECT_EQ(Bundle::DecodePicture(std::vector<uint8_t>(claimed.begin(), claimed.end()), "wide", "face.bytes"), nullptr);
        EXPECT_TRUE(log.Contains("Picture 'wide' in 'face.bytes' is refused: 10000×10000 pixels is larger than the pictureSide limit of 8192",
                                 LogLevel::Error));
    }

    auto fine = bundle->LoadTexture("fine");
    ASSERT_NE(fine, nullptr);
    EXPECT_EQ(fine->width(), 6);

    // A chunk claiming more than the file holds (found by the picture fuzzer: the decoder walked
    // and checksummed the 900 MB claim for minutes) is refused before decoding.
    std::string lying = RealPng(6, 4);
    lying.insert(33, BigEndian(922746886) + "bKGD" + std::string("\0\0\0\0", 4));
    MakeBundle("StreamingAssets/thumb/lying.bytes", {{"lying.png", lying}});
    {
        LogCapture log;
        EXPECT_EQ(Resources::GetBundle("thumb/lying")->LoadTexture("lying"), nullptr);
        EXPECT_TRUE(log.Contains("is not a readable PNG: a chunk claims 922746886 bytes, more than the file holds", LogLevel::Error));
    }

    // A loose picture file goes through the same check.
    Write("Pictures/huge.png", ClaimingPng(30000, 30000, 6));
    LogCapture log;
    EXPECT_EQ(Resources::LoadTexture("Pictures/huge"), nullptr);
    EXPECT_TRUE(log.Contains("is refused: 30000×30000 pixels", LogLevel::Error));
}

// The size a bundle's directory declares for an entry is believed only up to the limit.
TEST_F(ContentLimitsTest, ABundleEntryClaimingMoreThanTheLimitIsNotRead) {
    const std::string body = RealPng(2, 2);
    fs::path file = MakeBundle("StreamingAssets/thumb/ui.bytes", {{"frame.png", body}});
    // Claim 32 MiB + 1 as the uncompressed size, in the local header and in the directory.
    std::string zip = Read(file);
    const uint32_t claim = (32u << 20) + 1;
    const std::string le = {static_cast<char>(claim), static_cast<char>(claim >> 8), static_cast<char>(claim >> 16),
                            static_cast<char>(claim >> 24)};
    zip.replace(zip.find("PK\x03\x04") + 22, 4, le);
    zip.replace(zip.find("PK\x01\x02") + 24, 4, le);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << zip;

    auto bundle = Bundle::Open(file.string());
    ASSERT_NE(bundle, nullptr);
    LogCapture log;
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(bundle->ReadBytes("frame.png", bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_TRUE(log.Contains("Bundle '" + file.string() + "': entry 'frame.png' claims 33554433 bytes, more than the bundleEntryBytes limit of 33554432",
                             LogLevel::Error));
    EXPECT_EQ(bundle->LoadTexture("frame"), nullptr);

    ContentLimits::Current().bundleEntryBytes = 64 << 20;  // the setting decides, not the code
    log.Clear();
    bundle->ReadBytes("frame.png", bytes);
    EXPECT_FALSE(log.Contains("bundleEntryBytes"));
}

// The limits are settings: "Config/Limits" may change any of them, and refuses a value that is
// not a positive integer or a key that is no limit, naming the file and the key.
TEST_F(ContentLimitsTest, TheLimitsComeFromTheirSettingsFile) {
    ContentLimits::Load();
    EXPECT_EQ(ContentLimits::Current().jsonDepth, 64);  // no file: the defaults
    EXPECT_EQ(ContentLimits::Current().tableRows, 10000);

    Write("Config/Limits.json", "{\"jsonDepth\": 8, \"tableRows\": 3, \"pictureBytes\": 5000000000}");
    ContentLimits::Load();
    EXPECT_EQ(ContentLimits::Current().jsonDepth, 8);
    EXPECT_EQ(ContentLimits::Current().tableRows, 3);
    EXPECT_EQ(ContentLimits::Current().pictureBytes, 5000000000);
    EXPECT_EQ(ContentLimits::Current().pictureSide, 8192);
    EXPECT_THROW(Template::Parse(Nested(9, "[", "", "]"), "x.json"), AssetError);

    for (const char* bad : {"{\"jsonDepth\": 0}", "{\"pictureSide\": \"big\"}", "{\"tableRows\": 3000000000}", "{\"jsonDepht\": 9}"}) {
        SCOPED_TRACE(bad);
        Write("Config/Limits.json", bad);
        EXPECT_THROW(
            try { ContentLimits::Load(); } catch (const AssetError& e) {
                EXPECT_THAT(e.what(), HasSubstr((root_ / "Config/Limits.json").string() + ": "));
                throw;
            },
            AssetError);
    }

    // The shipped settings are the defaults.
    Resources::SetRoot(MIREL_ASSET_DIR);
    ContentLimits::Load();
    EXPECT_EQ(ContentLimits::Current().pictureSide, ContentLimits{}.pictureSide);
    EXPECT_EQ(ContentLimits::Current().bundleEntryBytes, ContentLimits{}.bundleEntryBytes);
}

}  // namespace
}  // namespace mirel
