/*
 * Exercises the path from a zipped picture bundle to a sprite or texture on screen, and the
 * loading of single pictures from the data folder. Helpers build small bundles in the temporary
 * asset folder; AssetBundleLoader opens them and remembers bundles and prefabs, while PictureCache
 * holds the decoded pixels beyond the life of one loader. LoadTools covers pictures saved on the
 * device and keeps textures of its own. Because PictureCache is shared by the whole process, tests
 * that depend on its state clear it, measure against a starting count or put its budget back.
 */
#include "DataFixture.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/assets/PictureCache.h"
#include "engine/assets/PictureFile.h"
#include "engine/core/Log.h"
#include "engine/render/PixelBuffer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/data/AssetBundleLoader.h"

#include <zip.h>

#include <cstring>
#include <utility>

namespace mirel {
namespace {

namespace fs = std::filesystem;

class LoaderTest : public testing::DataTest {
protected:
    // A PNG of w × h pixels, as bytes.
    std::string Png(int w, int h) {
        // SavePng writes to a path, so the bytes pass through a scratch file, which is removed
        // again to leave only the test's own assets in the folder.
        fs::path file = AssetDir() / "scratch.png";
        fs::create_directories(file.parent_path());
        std::string error;
        EXPECT_TRUE(ImageCodec::SavePng(PixelBuffer::Filled(w, h, 0xff8000ff), file.string(), error)) << error;
        std::string bytes = Slurp(file);
        fs::remove(file);
        return bytes;
    }
    // A picture bundle below the streaming-assets folder, holding the given entries.
    void MakeBundle(const std::string& relative, const std::vector<std::pair<std::string, std::string>>& entries) {
        fs::path file = AssetDir() / "StreamingAssets" / relative;
        fs::create_directories(file.parent_path());
        int err = 0;
        // ZIP_TRUNCATE drops an earlier bundle of the same name, so a test can build one
        // repeatedly with other content.
        zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        ASSERT_NE(z, nullptr);
        for (const auto& [name, bytes] : entries) {
            // The last argument of 0 leaves the bytes owned by the caller. libzip reads them when
            // the archive is closed, so the entries have to live until zip_close returns.
            zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
            ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE), 0);
        }
        ASSERT_EQ(zip_close(z), 0);
        // From here on the temporary folder is the resource root, and the shipped content is out
        // of reach.
        Resources::SetRoot(AssetDir().string());
    }
};

TEST_F(LoaderTest, AGroupOpensItsLowerCaseBundleAndFindsTheAssetInExactCase) {
    const std::string png = Png(3, 2);
    MakeBundle("thumb/road.bytes", {{"Ab.png", png}});
    MakeBundle("item/1001.bytes", {{"1001.png", png}});
    AssetBundleLoader loader;

    std::shared_ptr<Sprite> ab = loader.GetGroupAssetsFromAB<Sprite>("Road", "Ab");
    ASSERT_TRUE(ab);
    EXPECT_EQ(ab->width(), 3);
    // The map key keeps the caller's spelling, "thumb/Road", while the path on disk is in lower
    // case.
    EXPECT_EQ(loader.bundles.at("thumb/Road")->path(), (AssetDir() / "StreamingAssets/thumb/road.bytes").string());
    // Neither "ab" nor "AB" finds the entry Ab.png: only the bundle's name is lower-cased, not the
    // asset's.
    EXPECT_FALSE(loader.GetGroupAssetsFromAB<Sprite>("Road", "ab"));
    EXPECT_FALSE(loader.GetGroupAssetsFromAB<Texture>("Road", "AB"));
    // One name serves twice here: it picks the bundle item/1001.bytes and the entry 1001.png
    // inside it.
    ASSERT_TRUE(loader.GetABAsset<Texture>("1001"));
    EXPECT_EQ(loader.GetABAsset<Texture>("1001")->height(), 2);

    // Closing the bundles leaves pictures already taken out intact.
    loader.UnloadUnUsedAtlas(false);
    EXPECT_TRUE(loader.bundles.empty());
    EXPECT_EQ(ab->texture->pixels().width, 3);
}

TEST_F(LoaderTest, AFailedOpenIsRememberedUntilTheCacheIsDropped) {
    // An unrelated bundle moves the resource root to the temporary folder, so the first request
    // for "Emjoi" finds no bundle.
    MakeBundle("thumb/other.bytes", {});
    AssetBundleLoader loader;
    EXPECT_FALSE(loader.GetGroupAssetsFromAB<Sprite>("Emjoi", "1"));
    MakeBundle("thumb/emjoi.bytes", {{"1.png", Png(1, 1)}});
    EXPECT_FALSE(loader.GetGroupAssetsFromAB<Sprite>("Emjoi", "1"));  // not retried
    // The failed open holds a place in the map under its key, which is why the bundle made since
    // then is not noticed until the unload empties the map.
    EXPECT_EQ(loader.bundles.count("thumb/Emjoi"), 1u);
    loader.UnloadUnUsedAtlas(false);
    EXPECT_TRUE(loader.GetGroupAssetsFromAB<Sprite>("Emjoi", "1"));

    EXPECT_FALSE(loader.LoadPrefab("Corvel/Prefabs/Items/Nothing"));
    EXPECT_EQ(loader.prefabs.count("Corvel/Prefabs/Items/Nothing"), 1u);  // a miss is cached too
    loader.UnloadUnUsedAtlas(false);
    EXPECT_TRUE(loader.prefabs.empty());
}

TEST_F(LoaderTest, TheManagerRunsTheLoadersInitOnItsHost) {
    struct Host : Component {};
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    auto loader = std::make_unique<AssetBundleLoader>();
    // The plain pointer is taken before the move, since the unique_ptr is empty afterwards and
    // could not be compared.
    AssetBundleLoader* raw = loader.get();
    LoaderManager::Instance()->Init(std::move(loader), host);
    EXPECT_EQ(LoaderManager::Instance()->loader.get(), raw);
    EXPECT_EQ(Scene::Active().routines().RunningCount(), 1u);  // waiting for its frame
}

TEST_F(LoaderTest, LoadWebImgShowsASavedPictureAndCachesIt) {
    Write(DataDir() / "shots/look.png", Png(4, 6));
    RawImage* image = GameObject::Create("Image")->AddComponent<RawImage>();
    int called = 0;
    LoadTools& tools = *LoadTools::Instance();
    // A width and height of 0 leave the size to the picture, so the rectangle becomes 4 × 6.
    tools.LoadWebImg("shots/look.png", 0, 0, image, [&] { ++called; });
    ASSERT_TRUE(image->texture());
    EXPECT_EQ(image->transform()->sizeDelta().x, 4);
    EXPECT_EQ(image->transform()->sizeDelta().y, 6);
    EXPECT_EQ(called, 1);

    // With the file gone, only the cached texture can answer the next call, and the callback still
    // has to run.
    fs::remove(DataDir() / "shots/look.png");
    tools.LoadWebImg("shots/look.png", 0, 0, image, [&] { ++called; });  // from the cache
    EXPECT_EQ(called, 2);

    LogCapture log;
    tools.LoadWebImg("shots/none.png", 0, 0, image, [&] { ++called; });
    EXPECT_TRUE(log.Contains("LoadWebImg fail  url:file://" + DataDir().string() + "/shots/none.png", LogLevel::Error));
    // A failed load does not run the callback, so the count stays at 2.
    EXPECT_EQ(called, 2);
    tools.UnloadUnUserSprite(false);
    EXPECT_TRUE(tools.textures.empty());
}

TEST_F(LoaderTest, LoadWebImgRefusesNamesThatLeaveTheDataFolder) {
    const std::string png = Png(2, 2);
    Write(AssetDir() / "outside.png", png);
    fs::create_directories(DataDir());
    // One link leads to a folder outside and one directly to a picture outside, so checking the
    // name's text alone would not catch them.
    fs::create_symlink(AssetDir(), DataDir() / "link");
    fs::create_symlink(AssetDir() / "outside.png", DataDir() / "pic.png");
    RawImage* image = GameObject::Create("Image")->AddComponent<RawImage>();
    // The names try a parent step, an absolute path, a linked folder, a linked file, and parent
    // steps hidden behind a first folder.
    for (const std::string& name : {std::string("../assets/outside.png"), (AssetDir() / "outside.png").string(),
                                   std::string("link/outside.png"), std::string("pic.png"), std::string("a/../../assets/outside.png")}) {
        SCOPED_TRACE(name);
        LogCapture log;
        bool called = false;
        LoadTools::Instance()->LoadWebImg(name, 0, 0, image, [&] { called = true; });
        EXPECT_FALSE(called);
        EXPECT_FALSE(image->texture());
        EXPECT_TRUE(log.Contains("LoadWebImg fail  url:", LogLevel::Error));
        // A refused name must not leave an entry in the cache either.
        EXPECT_TRUE(LoadTools::Instance()->textures.empty());
    }
}

// A picture as the baker ships it: a 2 × 2 block drawn at (3, 2) of an 8 × 6 picture.
std::string ShippedPicture() {
    PixelBuffer whole = PixelBuffer::Filled(8, 6, 0x00000000u);
    // Only columns 3 and 4 of rows 2 and 3 get an opaque colour; the rest keeps alpha 0 and can be
    // cropped away.
    for (int y = 2; y < 4; ++y)
        for (int x = 3; x < 5; ++x) std::memcpy(whole.at(x, y), "\x20\x40\x60\xff", 4);
    return PictureFile::Encode(whole.width, whole.height, whole.rgba.data());
}

TEST_F(LoaderTest, AShippedPictureIsStoredCroppedAndLaysOutAsTheWholePicture) {
    MakeBundle("item/look.bytes", {{"look.pic", ShippedPicture()}});
    AssetBundleLoader loader;
    std::shared_ptr<Sprite> sprite = loader.GetABAsset<Sprite>("look");
    ASSERT_TRUE(sprite);
    // The block with its clear margin is all that is stored, placed where it sat.
    EXPECT_EQ(sprite->texture->width(), 4);
    EXPECT_EQ(sprite->texture->height(), 4);
    // The block covers columns 3 to 4 and rows 2 to 3. One clear pixel on each side widens that to
    // columns 2 to 5 and rows 1 to 4, which is 4 × 4 pixels placed at (2, 1).
    EXPECT_EQ(sprite->placedX, 2);
    EXPECT_EQ(sprite->placedY, 1);
    EXPECT_EQ(sprite->width(), 8);
    EXPECT_EQ(sprite->height(), 6);
    // Stored pixel (1, 1) is pixel (3, 2) of the whole picture, the first one of the block; (0, 0)
    // belongs to the clear margin.
    EXPECT_EQ(std::memcmp(sprite->texture->pixels().at(1, 1), "\x20\x40\x60\xff", 4), 0);
    EXPECT_EQ(sprite->texture->pixels().at(0, 0)[3], 0);
    // Shown at twice its size, it covers its part of the rectangle (y up: 1 clear row below).
    const Rect shown = sprite->Shown({100, 200, 16, 12});
    // The scale is 16 / 8 = 2. So x = 100 + 2 × 2 = 104. Below the stored part lie 6 - 1 - 4 = 1
    // rows, so y = 200 + 1 × 2 = 202, and each side is 4 × 2 = 8.
    EXPECT_EQ(shown, (Rect{104, 202, 8, 8}));
}

// Stored at a quarter of the size it lays out at (never drawn larger), the same picture takes the
// same room and its pixels cover the same part of it; a file from before layout sizes were stored
// lays out at its stored size.
TEST_F(LoaderTest, APictureStoredSmallerThanItLaysOutTakesTheSameRoom) {
    PixelBuffer whole = PixelBuffer::Filled(8, 6, 0x00000000u);
    for (int y = 2; y < 4; ++y)
        for (int x = 3; x < 5; ++x) std::memcpy(whole.at(x, y), "\x20\x40\x60\xff", 4);
    // The last two arguments are the layout size: 32 × 24 for 8 × 6 stored pixels, a factor of 4
    // on each axis.
    std::string stored = PictureFile::Encode(whole.width, whole.height, whole.rgba.data(), 19, 32, 24);
    std::string older = ShippedPicture();
    // The older form is made by editing the header bytes in place, so both offsets depend on the
    // layout PictureFile writes and have to move with it.
    older.erase(32, 8);  // no layout size
    older[4] = 1;        // version 1
    MakeBundle("item/small.bytes", {{"small.pic", stored}});
    MakeBundle("item/old.bytes", {{"old.pic", older}});
    AssetBundleLoader loader;
    std::shared_ptr<Sprite> small = loader.GetABAsset<Sprite>("small");
    ASSERT_TRUE(small);
    EXPECT_EQ(small->texture->width(), 4);
    EXPECT_EQ(small->width(), 32);
    EXPECT_EQ(small->height(), 24);
    // The rectangle is twice the layout size, so a stored pixel covers 4 × 2 = 8 units: x = 100 +
    // 2 × 8 = 116, y = 200 + 1 × 8 = 208, and each side is 4 × 8 = 32.
    EXPECT_EQ(small->Shown({100, 200, 64, 48}), (Rect{116, 208, 32, 32}));
    GameObject* node = GameObject::Create("Piece");
    auto* image = node->AddComponent<Image>();
    image->setSprite(small);
    // The native size follows the layout size, not the 4 × 4 pixels that are stored.
    image->SetNativeSize();
    EXPECT_EQ(image->transform()->sizeDelta().x, 32);
    EXPECT_EQ(image->transform()->sizeDelta().y, 24);

    std::shared_ptr<Sprite> old = loader.GetABAsset<Sprite>("old");
    ASSERT_TRUE(old);
    EXPECT_EQ(old->width(), 8);
    EXPECT_EQ(old->height(), 6);
    EXPECT_EQ(std::memcmp(old->texture->pixels().at(1, 1), "\x20\x40\x60\xff", 4), 0);
}

TEST_F(LoaderTest, ABrokenPictureFileIsRefusedNamingThePictureAndItsBundle) {
    std::string cut = ShippedPicture();
    cut.resize(cut.size() - 3);
    std::string wrongBox = ShippedPicture();
    wrongBox[24] = 9;  // a box 9 wide in a picture 8 wide
    for (const auto& [why, bytes] : {std::pair{"cut short", cut}, std::pair{"outside the picture", wrongBox},
                                     std::pair{"not a picture file", std::string("PNG?")}}) {
        SCOPED_TRACE(why);
        MakeBundle("item/bad.bytes", {{"bad.pic", bytes}});
        // Each round reuses the same bundle path and picture name, so the shared cache is emptied
        // to keep rounds apart. The loader is new each time for the same reason: it remembers the
        // bundles it opened.
        PictureCache::Get().Clear();
        AssetBundleLoader loader;
        LogCapture log;
        EXPECT_FALSE(loader.GetABAsset<Sprite>("bad"));
        EXPECT_TRUE(log.Contains("Picture 'bad' in '" + (AssetDir() / "StreamingAssets/item/bad.bytes").string() +
                                     "' cannot be read",
                                 LogLevel::Error));
    }
}

// A picture is decoded once however often it is asked for; once nobody shows it, it stays within
// the budget after the loader's unload (a screen coming back decodes nothing), and goes beyond it.
TEST_F(LoaderTest, PicturesAreDecodedOnceAndKeptWithinABudgetAfterAnUnload) {
    MakeBundle("item/look.bytes", {{"look.pic", ShippedPicture()}});
    PictureCache& cache = PictureCache::Get();
    AssetBundleLoader loader;
    // The counter runs on across tests, so decodes are measured from its value here.
    const uint64_t before = cache.decodes();
    std::shared_ptr<Sprite> a = loader.GetABAsset<Sprite>("look");
    std::shared_ptr<Sprite> b = loader.GetABAsset<Sprite>("look");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->texture, b->texture);
    EXPECT_EQ(cache.decodes(), before + 1);

    // A plain pointer identifies the texture without keeping it in use, so after the two resets
    // the test no longer holds the picture.
    Texture* kept = a->texture.get();
    a.reset();
    b.reset();
    loader.UnloadUnUsedAtlas(false);
    // The unload only asks for a trim; the test runs it by hand instead of waiting for the moment
    // the game would.
    cache.RunRequestedTrim();
    EXPECT_EQ(loader.GetABAsset<Sprite>("look")->texture.get(), kept);
    EXPECT_EQ(cache.decodes(), before + 1);

    const size_t budget = cache.budget();
    // At four bytes a pixel the picture needs 64 bytes, so a budget of 16 cannot hold it and the
    // next request decodes again.
    cache.SetBudget(16);  // less than the picture's 4 × 4 pixels
    loader.UnloadUnUsedAtlas(false);
    cache.RunRequestedTrim();
    EXPECT_TRUE(loader.GetABAsset<Sprite>("look"));
    EXPECT_EQ(cache.decodes(), before + 2);
    // The budget belongs to the shared cache and has to be put back for the tests that follow.
    cache.SetBudget(budget);
}

}  // namespace
}  // namespace mirel
