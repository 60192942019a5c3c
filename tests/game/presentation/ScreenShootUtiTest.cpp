/*
 * Checks saving a screenshot and sharing it: the file name chosen for a moment in time, then whole
 * saves from rendered frames to PNG files on disk. The picture is written on another thread, so
 * after each request the tests run a few frames and call Settle before they look at lastPath or
 * the folder. The fixture swaps the base loop for one that draws at 270 × 480.
 */
#include "game/presentation/ScreenShootUti.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/PixelBuffer.h"
#include "engine/ui/Text.h"
#include "game/framework/Tools.h"
#include "game/framework/Utility.h"
#include "tests/game/GameFixture.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace mirel {
namespace {

namespace fs = std::filesystem;
using testing::GameTest;

// A folder that does not exist yet gives an empty list. The paths are sorted because directory
// iteration has no fixed order.
std::vector<fs::path> Pictures(const fs::path& folder) {
    std::vector<fs::path> found;
    if (fs::exists(folder))
        for (auto& e : fs::directory_iterator(folder)) found.push_back(e.path());
    std::sort(found.begin(), found.end());
    return found;
}

// 7 May 2026 at the given hour, 05:09 past, in local time: tm_year counts from 1900 and tm_mon
// from 0, so 4 is May. With tm_isdst at -1, mktime works out daylight saving itself, and the names
// expected below hold in any time zone.
std::time_t LocalTime(int hour) {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 4;
    t.tm_mday = 7;
    t.tm_hour = hour;
    t.tm_min = 5;
    t.tm_sec = 9;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

TEST(ScreenShootUtiName, TwentyFourHourClockPngAndANumberWhenTheNameIsTaken) {
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("mirel-shot-name-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path morning = ScreenShootUti::FreePicturePath(folder, LocalTime(1));
    const fs::path evening = ScreenShootUti::FreePicturePath(folder, LocalTime(13));
    EXPECT_EQ(morning.filename(), "20260507010509.png");
    EXPECT_EQ(evening.filename(), "20260507130509.png") << "twelve hours apart must not share a name";

    // Only the file's existence counts, not its content. With the plain name taken the next is _1,
    // and with that taken too, _2.
    std::ofstream(morning) << "x";
    EXPECT_EQ(ScreenShootUti::FreePicturePath(folder, LocalTime(1)).filename(), "20260507010509_1.png");
    std::ofstream(folder / "20260507010509_1.png") << "x";
    EXPECT_EQ(ScreenShootUti::FreePicturePath(folder, LocalTime(1)).filename(), "20260507010509_2.png");
    fs::remove_all(folder);
}

// Draws real frames (offscreen), so that the save reads back a picture.
class ScreenShootUtiTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The driver was made from the loop, so it goes first; both are then rebuilt around the
        // loop that draws.
        driver.reset();
        loop.reset();
        std::string error;
        loop = testing::HeadlessBoot::Open(error, 270, 480);
        // Ends SetUp here if the boot failed, before the null loop is dereferenced for the driver.
        ASSERT_TRUE(loop) << error;
        driver = std::make_unique<TestDriver>(*loop);
        wasHeadless = Application::isHeadless();
        Application::SetHeadless(true);  // the share sheet launches nothing
        Application::SetDataPath(Scratch());
        UISystem::Get().CreateCanvasRoot(0);
        PanelController::Instance()->Init();
        // Each text shows its own id, so a test can tell which message appeared whatever the
        // language.
        Tools::SetLanguageSource([](int id) { return "text " + std::to_string(id); });
        folder = Application::picturesPath() / "screenshot";
    }
    void TearDown() override {
        // The data path and the headless flag are process-wide, so they are put back for the tests
        // that follow.
        Application::SetDataPath({});
        Application::SetHeadless(wasHeadless);
        GameTest::TearDown();
    }
    // Test frames take no time, the writing thread does: frames until the picture is written.
    void Settle(const ScreenShootUti& shots) {
        // Gives up after 2000 rounds of at least 1 ms each, so a write that never ends fails the
        // test instead of hanging it.
        for (int i = 0; i < 2000 && shots.saving(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1);
        }
        ASSERT_FALSE(shots.saving()) << "the picture was not written";
    }
    fs::path folder;
    bool wasHeadless = false;
};

TEST_F(ScreenShootUtiTest, TwoSavesInOneSecondKeepTwoPicturesEachAnnouncedWithTheTip) {
    LogCapture log;
    std::vector<std::string> calls;
    auto* shots = ScreenShootUti::Instance();
    shots->ScreenShoot([&] { calls.push_back("before"); }, [&] { calls.push_back("after"); });
    Frames(3);
    Settle(*shots);
    // Copied, because the second save overwrites lastPath.
    const std::string first = shots->lastPath;
    shots->ScreenShoot([&] { calls.push_back("before"); }, [&] { calls.push_back("after"); });
    Frames(3);
    Settle(*shots);

    EXPECT_EQ(calls, (std::vector<std::string>{"before", "after", "before", "after"}));
    const auto pictures = Pictures(folder);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_NE(first, shots->lastPath);
    for (const auto& p : pictures) {
        EXPECT_EQ(p.extension(), ".png");
        PixelBuffer px;
        std::string error;
        ASSERT_TRUE(ImageCodec::LoadPngFile(p.string(), px, error)) << p << ": " << error;
        // The size of the loop opened in SetUp: the picture holds the whole screen.
        EXPECT_EQ(px.width, 270);
        EXPECT_EQ(px.height, 480);
    }
    EXPECT_TRUE(log.Contains(shots->lastPath)) << "registered with the gallery";
    GameObject* tips = TestDriver::Resolve("CanvasRoot/CanvasTips");
    ASSERT_NE(tips, nullptr);
    ASSERT_GE(tips->childCount(), 1);
    // The newest tip is the last child.
    EXPECT_EQ(tips->GetChild(tips->childCount() - 1)->Find("Text")->GetComponent<Text>()->text(), "text 10039");
}

TEST_F(ScreenShootUtiTest, ShareSavesThenHandsThePictureToTheShareSheet) {
    LogCapture log;
    int after = 0;
    auto* shots = ScreenShootUti::Instance();
    // The callback before the shot may be left empty.
    shots->ShareScreenShoot({}, [&] { ++after; });
    Frames(3);
    Settle(*shots);
    EXPECT_EQ(after, 1);
    ASSERT_FALSE(shots->lastPath.empty());
    EXPECT_TRUE(fs::is_regular_file(shots->lastPath));
    EXPECT_TRUE(log.Contains("ShareSheet: share " + shots->lastPath + " (title \"share\", text \"share\""));
}

}  // namespace
}  // namespace mirel
