#include "DataFixture.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/PixelBuffer.h"
#include "engine/ui/RawImage.h"
#include "game/data/AssetBundleLoader.h"

#include <zip.h>

namespace mirel {
namespace {

namespace fs = std::filesystem;

class LoaderTest : public testing::DataTest {
protected:
    // A PNG of w × h pixels, as bytes.
    std::string Png(int w, int h) {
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
        zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        ASSERT_NE(z, nullptr);
        for (const auto& [name, bytes] : entries) {
            zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
            ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE), 0);
        }
        ASSERT_EQ(zip_close(z), 0);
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
    EXPECT_EQ(loader.bundles.at("thumb/Road")->path(), (AssetDir() / "StreamingAssets/thumb/road.bytes").string());
    EXPECT_FALSE(loader.GetGroupAssetsFromAB<Sprite>("Road", "ab"));
    EXPECT_FALSE(loader.GetGroupAssetsFromAB<Texture>("Road", "AB"));
    ASSERT_TRUE(loader.GetABAsset<Texture>("1001"));
    EXPECT_EQ(loader.GetABAsset<Texture>("1001")->height(), 2);

    // Closing the bundles leaves pictures already taken out intact.
    loader.UnloadUnUsedAtlas(false);
    EXPECT_TRUE(loader.bundles.empty());
    EXPECT_EQ(ab->texture->pixels().width, 3);
}

TEST_F(LoaderTest, AFailedOpenIsRememberedUntilTheCacheIsDropped) {
    MakeBundle("thumb/other.bytes", {});
    AssetBundleLoader loader;
    EXPECT_FALSE(loader.GetGroupAssetsFromAB<Sprite>("Emjoi", "1"));
    MakeBundle("thumb/emjoi.bytes", {{"1.png", Png(1, 1)}});
    EXPECT_FALSE(loader.GetGroupAssetsFromAB<Sprite>("Emjoi", "1"));  // not retried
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
    tools.LoadWebImg("shots/look.png", 0, 0, image, [&] { ++called; });
    ASSERT_TRUE(image->texture());
    EXPECT_EQ(image->transform()->sizeDelta().x, 4);
    EXPECT_EQ(image->transform()->sizeDelta().y, 6);
    EXPECT_EQ(called, 1);

    fs::remove(DataDir() / "shots/look.png");
    tools.LoadWebImg("shots/look.png", 0, 0, image, [&] { ++called; });  // from the cache
    EXPECT_EQ(called, 2);

    LogCapture log;
    tools.LoadWebImg("shots/none.png", 0, 0, image, [&] { ++called; });
    EXPECT_TRUE(log.Contains("LoadWebImg fail  url:file://" + DataDir().string() + "/shots/none.png", LogLevel::Error));
    EXPECT_EQ(called, 2);
    tools.UnloadUnUserSprite(false);
    EXPECT_TRUE(tools.textures.empty());
}

TEST_F(LoaderTest, LoadWebImgRefusesNamesThatLeaveTheDataFolder) {
    const std::string png = Png(2, 2);
    Write(AssetDir() / "outside.png", png);
    fs::create_directories(DataDir());
    fs::create_symlink(AssetDir(), DataDir() / "link");
    fs::create_symlink(AssetDir() / "outside.png", DataDir() / "pic.png");
    RawImage* image = GameObject::Create("Image")->AddComponent<RawImage>();
    for (const std::string& name : {std::string("../assets/outside.png"), (AssetDir() / "outside.png").string(),
                                   std::string("link/outside.png"), std::string("pic.png"), std::string("a/../../assets/outside.png")}) {
        SCOPED_TRACE(name);
        LogCapture log;
        bool called = false;
        LoadTools::Instance()->LoadWebImg(name, 0, 0, image, [&] { called = true; });
        EXPECT_FALSE(called);
        EXPECT_FALSE(image->texture());
        EXPECT_TRUE(log.Contains("LoadWebImg fail  url:", LogLevel::Error));
        EXPECT_TRUE(LoadTools::Instance()->textures.empty());
    }
}

}  // namespace
}  // namespace mirel
