/*
 * Paints one stroke with the lipstick and counts the brush sounds it starts, then holds the tool
 * still and expects none. The fixture opens audio before the dress panel and ends on the lip tool.
 * Sounds are not hooked: they are read once a frame as changes in the number of one-shots playing
 * on the effects source.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "game/dressup/LipTuMoDrag.h"
#include "game/dressup/MakeUpToolsContent.h"
#include "game/presentation/SoundManager.h"
#include "tests/game/dressup/DressFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mirel {
namespace {

using testing::DressTest;

// The tutorial theme's lipstick in makeup mode, with the shipped clips on SDL's silent driver.
class PaintSoundTest : public DressTest {
protected:
    void SetUp() override {
        DressTest::SetUp();
        // Has to be set before Audio::Open, since SDL chooses its driver when audio starts.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(Audio::Open());
        ASSERT_NE(Open(103), nullptr);
        Seconds(1);
        TapPath("UI/Right/MakeUpButton");
        Seconds(1.2f);
        Tap(MenuCell(BigEquipType::Lip)->node());
        Seconds(0.5f);
    }
    void TearDown() override {
        DressTest::TearDown();
        Audio::Close();
    }
    // Brush sounds started over `frames` frames, and the most sounding at once.
    struct Heard {
        int starts = 0, most = 0;
    };
    // Turns the pointer 0.15 radians a frame round the centre, so radius 60 gives about 9 pixels a
    // frame and radius 0 keeps it still. A rise in the playing count is taken as starts; a sound
    // ending in the frame another begins leaves the count level and goes uncounted.
    Heard Listen(int frames, Vector2 centre, float radius) {
        AudioSource* effects = SoundManager::Instance()->activeEffect;
        Heard h;
        int before = effects->oneShotsPlaying();
        for (int k = 0; k < frames; ++k) {
            const float a = static_cast<float>(k) * 0.15f;
            Input::SetPointer(centre + Vector2{radius * std::cos(a), radius * std::sin(a)});
            Frames(1);
            const int now = effects->oneShotsPlaying();
            h.starts += std::max(0, now - before);
            h.most = std::max(h.most, now);
            before = now;
        }
        return h;
    }
};

TEST_F(PaintSoundTest, AStrokeSoundsTheBrushNowAndThenAndAToolHeldStillIsSilent) {
    GameObject* tray = TestDriver::Resolve("CanvasRoot/Canvas/DressPanel(Clone)/UI/MakeUp");
    ASSERT_NE(tray, nullptr);
    auto* tool = tray->GetComponent<MakeUpToolsContent>()->lip->GetComponent<LipTuMoDrag>();
    const Vector2 grip = TestDriver::ScreenCenter(tool->gameObject());
    Input::SetPointer(grip);
    Input::Press(grip);
    Frames(1);
    const Vector2 face = grip + Vector2{0, 300};
    for (int k = 1; k <= 25; ++k) {  // onto the face
        Input::SetPointer(Vector2::Lerp(grip, face, k / 25.0f));
        Frames(1);
    }
    const Heard stroke = Listen(120, face, 60);  // two seconds of painting
    EXPECT_GE(stroke.starts, 4);
    EXPECT_LE(stroke.starts, 2.0f / MakeUpTuMoDrag::kPaintSoundEvery + 1);
    EXPECT_EQ(stroke.most, 1) << "one brush sound at a time";
    // The circle ended away from its centre; going back before the next count keeps that move out
    // of the silent part.
    Input::SetPointer(face);
    Frames(1);
    const Heard still = Listen(60, face, 0);
    EXPECT_EQ(still.starts, 0);
    Input::Release(face);
    Frames(1);
}

}  // namespace
}  // namespace mirel
