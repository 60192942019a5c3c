#include "engine/assets/PictureCache.h"
#include "engine/ui/Image.h"
#include "game/data/PictureQueue.h"
#include "game/home/HomePanel.h"
#include "tests/game/contest/ContestFixture.h"

#include <memory>
#include <vector>

namespace mirel {
namespace {

// The home screen is where every contest starts and ends: coming back to it must find its
// pictures still kept, after the match, VS and dress screens have filled the cache with theirs.
class PictureReuseTest : public testing::ContestTest {
protected:
    bool TapPath(const std::string& path) {
        std::string error;
        const bool ok = driver->Tap(path, error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }
    static std::vector<std::weak_ptr<Texture>> PicturesOfHome() {
        std::vector<std::weak_ptr<Texture>> out;
        if (GameObject* home = PanelCopy("Canvas", HomePanel::kPanelName))
            for (Image* image : home->GetComponentsInChildren<Image>(true))
                if (image->sprite() && image->sprite()->texture) out.push_back(image->sprite()->texture);
        return out;
    }
};

TEST_F(PictureReuseTest, ComingHomeFromTheDressScreenDecodesNoPicture) {
    PanelController::Instance()->Open(HomePanel::kPanelName);
    Seconds(1);
    const std::vector<std::weak_ptr<Texture>> before = PicturesOfHome();
    ASSERT_FALSE(before.empty());

    ASSERT_TRUE(TapPath("CanvasRoot/Canvas/HomePanel(Clone)/StartButton"));
    Seconds(5.5f);
    ASSERT_TRUE(TapPath("CanvasRoot/Canvas/MatchPanel(Clone)/BG/StartButton"));
    Seconds(4);
    ASSERT_NE(PanelCopy("Canvas", "DressPanel"), nullptr);
    EXPECT_EQ(PanelCopy("Canvas", HomePanel::kPanelName), nullptr);  // home was destroyed, not hidden
    Seconds(2);
    // The model's and the menus' pictures are up: test frames take no time, the decoding threads
    // do, and one put up late would count as the return's decode.
    PictureQueue::Instance()->Flush();
    ASSERT_TRUE(TapPath("CanvasRoot/Canvas/DressPanel(Clone)/UI/Left/BackButton"));
    Seconds(0.5f);

    const uint64_t decodes = PictureCache::Get().decodes();
    ASSERT_TRUE(TapPath("CanvasRoot/Canvas/DressPanel(Clone)/UI/ExitMaskPanel/ExitPanel/OKButton"));
    Seconds(1);
    ASSERT_NE(PanelCopy("Canvas", HomePanel::kPanelName), nullptr);
    EXPECT_EQ(PictureCache::Get().decodes(), decodes);
    const std::vector<std::weak_ptr<Texture>> after = PicturesOfHome();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(after[i].lock(), before[i].lock()) << "picture " << i;
}

}  // namespace
}  // namespace mirel
