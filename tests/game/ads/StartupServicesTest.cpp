#include "game/app/GameLanuch.h"
#include "tests/game/analytics/ServicesFixture.h"

#include <cstdlib>
#include <fstream>

namespace mirel {
namespace {

using testing::ServicesTest;

// The whole start-up in a child process: the framework's listeners it leaves on the process-wide
// event bus go with the child.
TEST_F(ServicesTest, AHeadlessRunOfAFewSecondsStartsEveryService) {
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            SceneSettings settings;
            settings.isGM = false;
            GameLanuch::CreateScene(settings);
            Seconds(3.0f);
            AppAnalyticsClient::Instance()->WaitForCheck();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");

    const auto properties = UserProperties();
    EXPECT_TRUE(properties.contains("mirel_registime")) << properties.dump();
    EXPECT_EQ(properties.value("mirel_mediasource", ""), "organic");
    EXPECT_EQ(Events("app_start").size(), 1u);
    std::ifstream app(DataDir() / AppAnalyticsClient::kEventsFile);
    std::string line;
    ASSERT_TRUE(std::getline(app, line)) << "the app-analytics dependencies were found available";
    EXPECT_EQ(nlohmann::json::parse(line)["name"], "session_start");
}

}  // namespace
}  // namespace mirel
