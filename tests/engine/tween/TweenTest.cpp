/*
 * Steps the scene at 60 frames a second and checks where tweens stand, which callbacks fired and
 * which handles are still active. Tweens live in a shared manager that the scene step advances,
 * while a Tween is a handle that may outlast what it refers to. Values on the way are compared
 * with a tolerance, while many end values are compared exactly, since a tween has to land on its
 * target. The first tests cover timing, loops and killing, the middle ones dying targets and
 * callbacks that kill, start or throw, the last ones value types, rotation, jumps and paths.
 */
#include "TweenFixture.h"

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

#include <stdexcept>

#include <string>
#include <vector>

namespace mirel::testing {
namespace {

using TweenTest = TweenFixture;

TEST_F(TweenTest, MovesWithTheDefaultEaseAndLandsExactlyOnTime) {
    RectTransform& rt = Node();
    rt.setAnchoredPosition({10, 20});
    int completions = 0, updates = 0;
    Tween t = Tweens::AnchorMove(rt, {110, 220}, 1).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
    Frames(30);
    // OutQuad at half time: 3/4 of the way.
    EXPECT_NEAR(rt.anchoredPosition().x, 85, 1e-3);
    EXPECT_NEAR(rt.anchoredPosition().y, 170, 1e-3);
    // Frame 59 of 60: the tween must still be running, so that it ends neither early nor late.
    Frames(29);
    EXPECT_TRUE(t.IsPlaying());
    Frames(1);
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{110, 220}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(updates, 60);
    EXPECT_FALSE(t.IsActive());
    Frames(5);
    EXPECT_EQ(completions, 1);
    t.SetDelay(3).Kill(true);  // a handle of a finished tween does nothing
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItStarts) {
    RectTransform& rt = Node();
    Tween t = Tweens::AnchorMoveX(rt, 100, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(20);
    EXPECT_EQ(rt.anchoredPosition().x, 0);
    rt.setAnchoredPosition({40, 7});  // moved by someone else during the delay
    // The first 10 frames use up the rest of the 30-frame delay, and 15 more bring the move to its
    // middle. From the new start of 40 that is 40 + 60 / 2 = 70; a start read at creation would
    // give 50.
    Frames(10 + 15);
    EXPECT_NEAR(rt.anchoredPosition().x, 70, 1e-3);
    EXPECT_EQ(rt.anchoredPosition().y, 7);  // the other axis is left alone
    Frames(15);
    EXPECT_EQ(rt.anchoredPosition().x, 100);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, YoyoPlaysBackEveryOtherLoopAndEndlessLoopsRunOn) {
    RectTransform& a = Node("a");
    RectTransform& b = Node("b");
    int steps = 0, completions = 0;
    Tweens::AnchorMoveX(a, 100, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completions; });
    Tween endless = Tweens::AnchorMoveX(b, 100, 0.5f).SetEase(Ease::Linear).SetLoops(-1);
    Frames(30);
    EXPECT_NEAR(a.anchoredPosition().x, 100, 1e-3);
    // A quarter second into the second loop, the yoyo is on its way back from 100 while the
    // endless tween has started over, so both happen to stand at 50.
    Frames(15);
    EXPECT_NEAR(a.anchoredPosition().x, 50, 1e-3);
    EXPECT_NEAR(b.anchoredPosition().x, 50, 1e-3);  // restarted from 0
    Frames(15);
    EXPECT_NEAR(a.anchoredPosition().x, 0, 1e-3);
    // Two loops have ended at 60 frames. OnStepComplete fires for each loop, OnComplete just once
    // after the last.
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completions, 0);
    Frames(30);
    EXPECT_EQ(a.anchoredPosition().x, 100);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completions, 1);
    Frames(600);
    EXPECT_TRUE(endless.IsPlaying());
    endless.Kill(true);  // an endless tween completes at the end of its current loop
    EXPECT_EQ(b.anchoredPosition().x, 100);
}

TEST_F(TweenTest, UnscaledTweensAndTimersRunWhileTimeIsStopped) {
    RectTransform& scaled = Node("scaled");
    RectTransform& unscaled = Node("unscaled");
    bool scaledTimer = false, realTimer = false;
    Tweens::AnchorMoveX(scaled, 100, 0.5f);
    Tweens::AnchorMoveX(unscaled, 100, 0.5f).SetUnscaled();
    Tweens::DelayedCall(0.5f, [&] { scaledTimer = true; });
    Tweens::DelayedCall(0.5f, [&] { realTimer = true; }, true);
    Time::setTimeScale(0);
    // With the time scale at 0, half a second of real frames moves only the unscaled tween and the
    // timer made with true as its last argument.
    Frames(30);
    EXPECT_EQ(scaled.anchoredPosition().x, 0);
    EXPECT_EQ(unscaled.anchoredPosition().x, 100);
    EXPECT_FALSE(scaledTimer);
    EXPECT_TRUE(realTimer);
    Time::setTimeScale(2);
    // At double speed 15 frames count as 0.5 s, enough to finish the scaled move and timer from
    // the start.
    Frames(15);
    EXPECT_EQ(scaled.anchoredPosition().x, 100);
    EXPECT_TRUE(scaledTimer);
}

TEST_F(TweenTest, PausedTweensHoldTheirPlace) {
    RectTransform& rt = Node();
    Tween t = Tweens::AnchorMoveX(rt, 100, 1).SetEase(Ease::Linear);
    Frames(30);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    // Frames spent paused do not count: the move stays at 50 and needs the full second half after
    // Play.
    Frames(30);
    EXPECT_NEAR(rt.anchoredPosition().x, 50, 1e-3);
    t.Play();
    Frames(30);
    EXPECT_EQ(rt.anchoredPosition().x, 100);
}

TEST_F(TweenTest, KillByIdEndsOnlyTheMatchingTweensAndCanComplete) {
    RectTransform& a = Node("a");
    RectTransform& b = Node("b");
    RectTransform& c = Node("c");
    std::vector<std::string> done;
    Tweens::AnchorMoveX(a, 100, 1).SetId(7).OnComplete([&] { done.push_back("a"); });
    Tweens::AnchorMoveX(b, 100, 1).SetId(7).OnComplete([&] { done.push_back("b"); });
    Tweens::AnchorMoveX(c, 100, 1).SetId("panel").OnComplete([&] { done.push_back("c"); });
    Frames(10);
    // One value serves for a and b, since their tweens are identical and were started together.
    const float stoppedAt = a.anchoredPosition().x;
    // Without true the tweens just stop where they are and OnComplete stays silent; the kill of
    // "panel" below jumps to the end and fires it.
    EXPECT_EQ(Tweens::KillId(7), 2);
    EXPECT_TRUE(TweenManager::Instance().IsTweening("panel"));
    EXPECT_EQ(Tweens::KillId("panel", true), 1);
    EXPECT_EQ(c.anchoredPosition().x, 100);
    EXPECT_EQ(done, std::vector<std::string>{"c"});
    Frames(60);
    EXPECT_EQ(a.anchoredPosition().x, stoppedAt);
    EXPECT_EQ(b.anchoredPosition().x, stoppedAt);
    EXPECT_EQ(done, std::vector<std::string>{"c"});
    // Nothing with this id is left, so the count is 0.
    EXPECT_EQ(Tweens::KillId(7), 0);
}

TEST_F(TweenTest, KillByTargetCoversTheNodeAndItsComponents) {
    RectTransform& rt = Node();
    RectTransform& other = Node("other");
    Paint* paint = rt.gameObject()->AddComponent<Paint>();
    int completions = 0;
    Tweens::Scale(rt, 2, 1).OnComplete([&] { ++completions; });
    Tweens::RotateZ(rt, 90, 1).OnComplete([&] { ++completions; });
    Tweens::Fade(*paint, 0, 1).OnComplete([&] { ++completions; });
    Tween untouched = Tweens::AnchorMoveX(other, 50, 1);
    Frames(5);
    EXPECT_TRUE(Tweens::IsTweening(*rt.gameObject()));
    // Two, not three: the scale and the rotation have the transform as their target, while the
    // fade belongs to the Paint component and runs on until it is killed by that.
    EXPECT_EQ(Tweens::Kill(rt, true), 2);
    EXPECT_EQ(rt.localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(rt.localRotationZ(), 90);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Tweens::Kill(*paint), 1);
    // Killed without completing, so the alpha has to stay at whatever value it had reached.
    const float alpha = paint->alpha();
    Frames(60);
    EXPECT_EQ(paint->alpha(), alpha);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(Tweens::IsTweening(*rt.gameObject()));
    EXPECT_FALSE(untouched.IsActive());  // finished on its own
    EXPECT_EQ(other.anchoredPosition().x, 50);
}

TEST_F(TweenTest, TweensDieSilentlyWithTheirTarget) {
    RectTransform& rt = Node();
    GameObject* node = rt.gameObject();
    Paint* paint = GameObject::Create("painted")->AddComponent<Paint>();
    int heard = 0, value = 0;
    Tween move = Tweens::AnchorMove(rt, {100, 100}, 1).OnUpdate([&] { ++heard; }).OnComplete([&] { ++heard; });
    Tween fade = Tweens::Fade(*paint, 0, 1).OnComplete([&] { ++heard; });
    // A getter and setter pair does not tell the manager whose value it is; SetTarget ties the
    // tween's life to the component.
    Tween counter = Tweens::To([&] { return value; }, [&](int v) { value = v; }, 10, 1).SetTarget(paint);
    Frames(10);
    heard = 0;
    GameObject::Destroy(node);
    GameObject::Destroy(paint);
    Frames(1);  // they are freed at the end of this frame
    // The frame in which the targets were destroyed is not judged, so callbacks are counted from
    // here on.
    heard = 0;
    Frames(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(counter.IsActive());
    EXPECT_EQ(heard, 0);
    const int frozen = value;
    Frames(60);
    EXPECT_EQ(value, frozen);
    // Returns 0 because the dead tweens have already left the manager, so asking for completion
    // cannot bring their callbacks back.
    EXPECT_EQ(Tweens::KillAll(true), 0);
    EXPECT_EQ(heard, 0);
}

TEST_F(TweenTest, NodeDestroyedDuringTheFrameIsLeftAloneAfterward) {
    RectTransform& rt = Node();
    GameObject* node = rt.gameObject();
    bool completed = false;
    // Another tween's callback destroys the node mid-frame; it is freed at the end of the frame.
    Tweens::DelayedCall(0.25f, [node] { GameObject::Destroy(node); });
    Tween move = Tweens::AnchorMoveX(rt, 100, 1).OnComplete([&] { completed = true; });
    // The timer fires at frame 15, while the 1 s move is under way; one more frame leaves room for
    // the node to be freed.
    Frames(16);
    EXPECT_EQ(Scene::Active().Find("node"), nullptr);
    EXPECT_FALSE(move.IsActive());
    Frames(60);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
    RectTransform& rt = Node();
    RectTransform& victim = Node("victim");
    int victimUpdates = 0, spawnedDone = 0;
    Tween victimTween = Tweens::AnchorMoveX(victim, 100, 2).OnUpdate([&] { ++victimUpdates; });
    Tweens::AnchorMoveX(rt, 100, 0.5f).OnComplete([&] {
        // Kills a tween that is still in the list the manager is walking, which must then skip it
        // from here on.
        victimTween.Kill();
        // Enough new tweens to make the manager grow its storage in the middle of its walk.
        for (int i = 0; i < 600; ++i) Tweens::DelayedCall(0.1f, [&] { ++spawnedDone; });
        Tweens::KillAll();  // kills the new ones too: nothing of them may fire
        // Started after KillAll and so spared by it. Its completion starts a timer of zero length,
        // which accounts for the single spawnedDone expected below; any of the 600 firing would
        // raise the count.
        Tweens::AnchorMoveY(rt, 50, 0.5f).OnComplete([&] { Tweens::DelayedCall(0, [&] { ++spawnedDone; }); });
    });
    Frames(30);
    const int updatesAtKill = victimUpdates;
    // Covers the 30 frames of the second move and leaves ample time for the timer it starts.
    Frames(60);
    EXPECT_EQ(victimUpdates, updatesAtKill);
    EXPECT_FALSE(victimTween.IsActive());
    EXPECT_EQ(rt.anchoredPosition().y, 50);
    EXPECT_EQ(spawnedDone, 1);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

// Button actions, timers and toasts run as completions: one that throws is reported with its
// node, and the frame, the other tweens and the next frames go on.
TEST_F(TweenTest, AThrowingCallbackIsReportedWithItsNodeAndTheFrameGoesOn) {
    LogCapture log;
    RectTransform& button = Node("button");
    int laterDone = 0, nextFrameDone = 0;
    Tweens::AnchorMoveX(button, 10, 0.1f).OnComplete([] { throw std::runtime_error("no such panel"); });
    // A delayed call without a target is reported without a node name, as the message checked
    // below shows.
    Tweens::DelayedCall(0.1f, [] { throw std::runtime_error("timer broke"); });
    // A sequence's callback step has no target of its own: the sequence's names it.
    auto seq = Sequence::Create();
    seq.Append(Tweens::Scale(button, 0.9f, 0.05f));
    seq.AppendCallback([] { throw std::runtime_error("click action broke"); });
    seq.SetTarget(button.gameObject());
    Tweens::DelayedCall(0.1f, [&] { ++laterDone; });  // made after the throwing ones, in the same frame
    // 0.1 s is 6 frames; the seventh guards against rounding in the summed frame times.
    Frames(7);
    Tweens::DelayedCall(0.05f, [&] { ++nextFrameDone; });
    Frames(5);
    EXPECT_EQ(laterDone, 1);
    EXPECT_EQ(nextFrameDone, 1);
    // The end value was applied even though the completion callback threw.
    EXPECT_EQ(button.anchoredPosition().x, 10);
    EXPECT_TRUE(log.Contains("Tween callback on 'button' failed: no such panel", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Tween callback failed: timer broke", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Tween callback on 'button' failed: click action broke", LogLevel::Error));
    // A tween whose callback throws still ends; if it stayed active, it could fire and fail again
    // on later frames.
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(TweenTest, ValueTweensOfEveryType) {
    float f = 0;
    int i = 0;
    Vector2 v2;
    Vector3 v3{1, 1, 1};
    Paint* paint = GameObject::Create("paint")->AddComponent<Paint>();
    paint->setColor({1, 1, 1, 1});
    Tweens::To([&] { return f; }, [&](float x) { f = x; }, 2, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return i; }, [&](int x) { i = x; }, 9, 1).SetEase(Ease::InQuad);
    Tweens::To([&] { return v2; }, [&](Vector2 x) { v2 = x; }, {4, -4}, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return v3; }, [&](Vector3 x) { v3 = x; }, {3, 3, 3}, 1).SetEase(Ease::Linear);
    Tweens::Tint(*paint, {0, 0.5f, 1, 0}, 1).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(f, 1, 1e-4);
    EXPECT_EQ(i, 2);  // 9 / 4 rounded
    EXPECT_NEAR(v2.x, 2, 1e-4);
    // Halfway from 1 to 3. The tint likewise has green going from 1 to 0.5 at 0.75, and alpha
    // going from 1 to 0 at 0.5.
    EXPECT_NEAR(v3.z, 2, 1e-4);
    EXPECT_NEAR(paint->color().g, 0.75f, 1e-4);
    EXPECT_NEAR(paint->alpha(), 0.5f, 1e-4);
    Frames(30);
    // Exact comparisons: the last frame must deliver the end value itself, not an interpolation
    // that comes close.
    EXPECT_EQ(f, 2);
    EXPECT_EQ(i, 9);
    EXPECT_EQ(v2, (Vector2{4, -4}));
    EXPECT_EQ(v3, (Vector3{3, 3, 3}));
    EXPECT_EQ(paint->color(), (Color{0, 0.5f, 1, 0}));
}

TEST_F(TweenTest, RotationTurnsTheShortWayUnlessToldOtherwise) {
    RectTransform& a = Node("a");
    RectTransform& b = Node("b");
    a.setLocalRotationZ(10);
    b.setLocalRotationZ(10);
    // From 10 to 350 is 340 degrees forward but 20 back, so it turns back through 0 at half time.
    Tweens::RotateZ(a, 350, 1).SetEase(Ease::Linear);
    // Beyond360 takes the angle literally: a full turn from 10 to 370, with 190 at half time.
    Tweens::RotateZ(b, 370, 1, RotateMode::Beyond360).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(a.localRotationZ(), 0, 1e-3);
    EXPECT_NEAR(b.localRotationZ(), 190, 1e-3);
    Frames(30);
    // The angle ends at -10, the same direction as 350; it is not wrapped back into 0 to 360.
    EXPECT_EQ(a.localRotationZ(), -10);
    EXPECT_EQ(b.localRotationZ(), 370);
}

TEST_F(TweenTest, JumpHopsOverTheLineAndLandsOnTheEnd) {
    RectTransform& rt = Node();
    Tweens::AnchorJump(rt, {100, 0}, 50, 2, 1).SetEase(Ease::Linear);
    // Two hops in one second take 0.5 s each, so 15 frames reach the middle of the first: a
    // quarter of the way along x and at the full jump height.
    Frames(15);
    EXPECT_NEAR(rt.anchoredPosition().x, 25, 1e-3);
    EXPECT_NEAR(rt.anchoredPosition().y, 50, 1e-3);  // top of the first hop
    // Between the hops the node touches the line again, so y is back at 0.
    Frames(15);
    EXPECT_NEAR(rt.anchoredPosition().y, 0, 1e-3);
    Frames(30);
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{100, 0}));
}

TEST_F(TweenTest, PathPassesThroughEveryPointAtAnEvenSpeed) {
    RectTransform& rt = Node();
    GameObject* parent = GameObject::Create("parent");
    parent->transform().setAnchoredPosition({300, 300});
    RectTransform& child = GameObject::Create("child", parent)->transform();
    Tweens::Path(rt, {{100, 0, 0}, {100, 100, 0}}, 1, 20).SetEase(Ease::Linear);
    // The parent stands at 300, 300, so reading these points as world positions would miss the
    // expected local y of 50.
    Tweens::LocalPath(child, {{0, 50, 0}}, 1).SetEase(Ease::Linear);
    float nearest = 1e9f, longestStep = 0, shortestStep = 1e9f;
    // Starting from the initial position makes the very first step count as well.
    Vector2 previous = rt.position().xy();
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        Vector2 p = rt.position().xy();
        nearest = std::min(nearest, Vector2::Distance(p, {100, 0}));
        longestStep = std::max(longestStep, Vector2::Distance(p, previous));
        shortestStep = std::min(shortestStep, Vector2::Distance(p, previous));
        previous = p;
    }
    // The path is at least 200 long, so a frame covers more than 3 units and a sample need not
    // fall on the middle point itself. The limit allows for about half a step plus some slack.
    EXPECT_LT(nearest, 2.5f);
    // Even speed means the longest frame step stays within 20 percent of the shortest, also around
    // the bend.
    EXPECT_LT(longestStep, shortestStep * 1.2f);
    EXPECT_EQ(rt.position(), (Vector3{100, 100, 0}));
    EXPECT_NEAR(child.localPosition().y, 50, 1e-4);
}

}  // namespace
}  // namespace mirel::testing
