/*
 * Runs 200 nodes with looping tweens of many kinds and compares the operator new count before and
 * after a stretch of frames.
 */
#include "tests/support/AllocationCounter.h"
#include "TweenFixture.h"

#include "engine/tween/Sequence.h"

namespace mirel::testing {
namespace {

using TweenAllocationTest = TweenFixture;

// Running tweens of every kind cost no heap allocation once they have started, frame after frame.
TEST_F(TweenAllocationTest, RunningTweensDoNotAllocatePerFrame) {
    int ticks = 0;
    float value = 0;
    for (int i = 0; i < 200; ++i) {
        RectTransform& rt = Node();
        Paint* paint = rt.gameObject()->AddComponent<Paint>();
        // Durations spread from 0.3 to 0.46 s, so loops end on different frames and no single
        // frame carries all the restarts.
        const float d = 0.3f + 0.01f * static_cast<float>(i % 17);
        Tweens::AnchorMove(rt, {100, 50}, d).SetLoops(-1, LoopType::Yoyo).SetEase(static_cast<Ease>(i % kEaseCount));
        Tweens::Scale(rt, 2, d).SetLoops(-1, LoopType::Restart).OnStepComplete([&ticks] { ++ticks; });
        Tweens::Fade(*paint, 0, d).SetLoops(-1, LoopType::Yoyo).SetUnscaled();
        Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, 1, d).SetLoops(-1).SetTarget(paint);
        Tweens::Path(rt, {{10, 10, 0}, {20, 0, 0}, {30, 30, 0}}, d).SetLoops(-1);
        Tweens::Jump(rt, {5, 5, 0}, 20, 3, d).SetLoops(-1, LoopType::Yoyo);
        Sequence s = Sequence::Create();
        s.Append(Tweens::RotateZ(rt, 90, d)).AppendCallback([&ticks] { ++ticks; }).Join(Tweens::AnchorMoveY(rt, 9, d));
        s.SetLoops(-1, LoopType::Restart);
    }
    // The warm-up lets tweens start and take their memory before counting begins.
    Frames(10);
    const size_t before = AllocationCount();
    // Two seconds, so even the 0.46 s tweens pass several loop ends while being counted.
    Frames(120);
    EXPECT_EQ(AllocationCount() - before, 0u);
    // Shows that callbacks really ran, so the zero is not that of an idle scene.
    EXPECT_GT(ticks, 0);
}

}  // namespace
}  // namespace mirel::testing
