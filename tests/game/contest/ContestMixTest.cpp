#include "engine/ui/Selectable.h"
#include "game/contest/GameOverPanel.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundPath.h"
#include "tests/game/contest/ContestFixture.h"
#include "tests/support/DiskRecording.h"

#include <string>

namespace mirel {
namespace {

using testing::ContestTest;
using testing::DiskRecording;

struct OutcomeCase {
    const char* name;
    bool won;
};

class ContestMixTest : public ContestTest, public ::testing::WithParamInterface<OutcomeCase> {};

// A whole contest as a player hears it, recorded through SDL's disk audio driver with the shipped
// clips: the dress music from the VS screen's cue, a few taps, the submit, then the contest loop
// over the music with the comment feed, the hearts landing, the verdict and the result panel.
TEST_P(ContestMixTest, TheContestMixNeverReachesFullScale) {
    DiskRecording recording(Scratch() / "mix.raw");
    ASSERT_TRUE(recording.open()) << "SDL's disk audio driver did not open";
    DressPanel* panel = OpenDressPanel(103);
    GM()->playerWon = GetParam().won;
    SoundManager::Instance()->PlayDressBGM(SoundPath::DRESSBGM);  // the VS screen's music cue
    recording.Play(*driver, 1.7f);
    Tap("CanvasRoot/Canvas/DressPanel(Clone)/UI/Bottom/#0/Viewport/Content/#2");  // puts on an item
    recording.Play(*driver, 0.6f);
    panel->PreViewButton->onClick().Invoke();  // the look's readiness is not what is heard here
    recording.Play(*driver, 1.5f);
    Tap("CanvasRoot/Canvas/DressPanel(Clone)/UI/SubmitLookButton");
    // Nobody skips the hearts: every one of them lands.
    float waited = 0;
    for (; waited < 40 && !Panel<GameOverPanel>(); waited += 0.5f) recording.Play(*driver, 0.5f);
    ASSERT_NE(Panel<GameOverPanel>(), nullptr) << "the recording reaches the result panel";
    std::printf("result panel after %.1f s\n", waited);
    recording.Play(*driver, 6);  // the banner with its sound, and the trophy bar

    const MixStats stats = Audio::stats();
    recording.Stop();
    const DiskRecording::Levels levels = recording.levels();
    ASSERT_GT(levels.samples, static_cast<int64_t>(recording.rate()) * 2 * 30) << "the device wrote the whole contest";
    ::testing::Test::RecordProperty("peak", std::to_string(levels.peak));
    ::testing::Test::RecordProperty("atFullScale", std::to_string(levels.atFullScale));
    std::printf("mix %s: peak %.4f, %lld of %lld samples at full scale; the voices summed to %.3f at most and the "
                "limiter turned down %llu of %llu frames\n",
                GetParam().name, levels.peak, static_cast<long long>(levels.atFullScale),
                static_cast<long long>(levels.samples), stats.peakBeforeLimit,
                static_cast<unsigned long long>(stats.limitedFrames), static_cast<unsigned long long>(stats.frames));
    EXPECT_GT(levels.peak, 0.3f) << "the mix is heard";
    EXPECT_EQ(levels.atFullScale, 0);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ContestMixTest,
                         ::testing::Values(OutcomeCase{"Won", true}, OutcomeCase{"Lost", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mirel
