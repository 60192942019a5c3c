#include "engine/platform/ProcessStats.h"
#include "engine/render/TextRasterizer.h"
#include "game/contest/GameOverPanel.h"
#include "tests/game/home/HomeFixture.h"

namespace mirel {
namespace {

// What a long play must not pile up: picture bundles stay open only while a panel needs them,
// and the font file is opened once whatever sizes the texts take.
class LongPlayTest : public testing::HomeTest {};

TEST_F(LongPlayTest, DestroyingAPanelClosesTheBundlesItsPicturesCameFrom) {
    struct Host : Component {};
    LoaderManager::Instance()->Init(std::make_unique<AssetBundleLoader>(), GameObject::Create("Host")->AddComponent<Host>());
    auto* loader = static_cast<AssetBundleLoader*>(LoaderManager::Instance()->loader.get());
    GameManager::Instance()->playerWon = true;
    auto showResult = [&] {
        PanelController::Instance()->Open<GameOverPanel>();  // its tip shows a trophy-road picture
        EXPECT_FALSE(loader->bundles.empty());
        Seconds(GameOverPanel::kSelfCloseSeconds + 0.5f);
        EXPECT_EQ(PanelController::Instance()->Get(GameOverPanel::kPanelName), nullptr);
        EXPECT_TRUE(loader->bundles.empty());
        EXPECT_TRUE(loader->prefabs.empty());
    };
    showResult();  // the first time also starts what lives as long as the process (sound, analytics)
    const int filesBefore = ProcessStats::Now().openFiles;
    for (int i = 0; i < 3; ++i) showResult();
    EXPECT_EQ(ProcessStats::Now().openFiles, filesBefore);
}

TEST_F(LongPlayTest, TextsOfManySizesOpenNoFileEach) {
    TextBlock block;
    ASSERT_TRUE(TextRasterizer::Render("Trophy Road", TextStyle{}, 1.0f, block));
    const int filesBefore = ProcessStats::Now().openFiles;
    for (int size = 10; size < 70; size += 2) {
        TextStyle style;
        style.fontSize = static_cast<float>(size);
        style.outlineWidth = size % 4 == 0 ? 2.0f : 0.0f;
        ASSERT_TRUE(TextRasterizer::Render("下一站 Next Stop", style, 1.5f, block));
    }
    EXPECT_EQ(ProcessStats::Now().openFiles, filesBefore);
}

}  // namespace
}  // namespace mirel
