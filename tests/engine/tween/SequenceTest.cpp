/*
 * Builds sequences of tweens, pauses and callbacks, steps the scene at 60 frames a second and
 * compares positions and callback order with the timeline. Append places a step at the end, Join
 * beside the previous one and Insert at a given time. The later tests cover looping, killing by
 * id, a child whose target dies and children offered too late.
 */
#include "TweenFixture.h"

#include "engine/tween/Sequence.h"

#include <string>
#include <vector>

namespace mirel::testing {
namespace {

using SequenceTest = TweenFixture;

TEST_F(SequenceTest, PlaysItsTimelineInOrder) {
    RectTransform& a = Node("a");
    RectTransform& b = Node("b");
    std::vector<std::string> log;
    // Makes a callback that records its label; log is captured by reference and must outlive the
    // sequence's callbacks.
    auto note = [&log](const char* what) { return [&log, what] { log.push_back(what); }; };
    Sequence s = Sequence::Create();
    s.Append(Tweens::AnchorMoveX(a, 100, 0.5f).SetEase(Ease::Linear).OnComplete(note("a")))
        .Join(Tweens::AnchorMoveY(b, 50, 0.25f).OnComplete(note("b")))  // beside a, from 0
        .AppendInterval(0.25f)                                          // 0.5 .. 0.75
        .AppendCallback(note("call"))                                   // at 0.75
        .Append(Tweens::AnchorMoveX(b, 200, 0.25f).SetEase(Ease::Linear).OnComplete(note("b2")))
        .InsertCallback(0.1f, note("early"));
    s.OnComplete(note("done"));
    // 0.5 + 0.25 + 0.25: the joined tween and the inserted callback lie within that span and add
    // nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);

    // At 0.25 s a is halfway, the callback at 0.1 has fired and b's move has just ended.
    Frames(15);
    EXPECT_NEAR(a.anchoredPosition().x, 50, 1e-3);
    EXPECT_EQ((std::vector<std::string>{"early", "b"}), log);
    Frames(30);  // 0.75 s: the last move has only just begun from where b stood
    EXPECT_EQ(b.anchoredPosition(), (Vector2{0, 50}));
    EXPECT_EQ((std::vector<std::string>{"early", "b", "a", "call"}), log);
    Frames(8);
    EXPECT_NEAR(b.anchoredPosition().x, 200 * 8 / 15.0f, 1e-2);
    Frames(7);
    EXPECT_EQ((std::vector<std::string>{"early", "b", "a", "call", "b2", "done"}), log);
    EXPECT_EQ(b.anchoredPosition().x, 200);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, LoopsRewindOrPlayBackAndFireTheirCallbacksEachForwardPass) {
    RectTransform& r = Node("restart");
    RectTransform& y = Node("yoyo");
    int restartCalls = 0, yoyoCalls = 0, steps = 0;
    Sequence restart = Sequence::Create();
    restart.Append(Tweens::AnchorMoveX(r, 100, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++restartCalls; })
        .Append(Tweens::AnchorMoveY(r, 100, 0.5f).SetEase(Ease::Linear));
    restart.SetLoops(2).OnStepComplete([&] { ++steps; });
    Sequence yoyo = Sequence::Create();
    yoyo.Append(Tweens::AnchorMoveX(y, 100, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { ++yoyoCalls; })
        .Append(Tweens::AnchorMoveY(y, 100, 0.5f).SetEase(Ease::Linear));
    yoyo.SetLoops(3, LoopType::Yoyo);

    Frames(60);
    // One pass is 1 s, or 60 frames, so both sequences are now at the end of their first.
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(restartCalls, 1);
    Frames(15);  // second loop, a quarter in: rewound to the start, then moving again
    EXPECT_NEAR(r.anchoredPosition().x, 50, 1e-3);
    EXPECT_EQ(r.anchoredPosition().y, 0);
    EXPECT_NEAR(y.anchoredPosition().y, 50, 1e-3);  // playing back
    EXPECT_EQ(y.anchoredPosition().x, 100);
    // At 1.75 s the yoyo has run back to 0.25 s on its timeline: the y move is fully undone and
    // the x move is half undone.
    Frames(30);
    EXPECT_NEAR(y.anchoredPosition().x, 50, 1e-3);
    EXPECT_EQ(y.anchoredPosition().y, 0);
    Frames(15);
    EXPECT_EQ(r.anchoredPosition(), (Vector2{100, 100}));
    EXPECT_EQ(restartCalls, 2);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(restart.IsActive());
    // The third yoyo pass runs forward again, so it ends at the far end. Its callback fired in
    // passes one and three.
    Frames(60);
    EXPECT_EQ(y.anchoredPosition(), (Vector2{100, 100}));
    EXPECT_EQ(yoyoCalls, 2);  // forward passes only
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(SequenceTest, KilledByIdItJumpsToItsEndWithoutItsInnerCallbacks) {
    RectTransform& a = Node("a");
    RectTransform& b = Node("b");
    bool inner = false, done = false;
    Sequence s = Sequence::Create();
    s.Append(Tweens::AnchorMoveX(a, 100, 1))
        .AppendCallback([&] { inner = true; })
        .Append(Tweens::Scale(b, 3, 1))
        .Insert(0.5f, Sequence::Create().Append(Tweens::AnchorMoveY(b, -40, 1)));
    s.SetId("intro").OnComplete([&] { done = true; });
    Frames(10);
    // The sequence counts as one, without its children. Only the first move has begun after 10
    // frames, yet completing also applies the scale and the nested sequence's move.
    EXPECT_EQ(Tweens::KillId("intro", true), 1);
    EXPECT_EQ(a.anchoredPosition().x, 100);
    EXPECT_EQ(b.anchoredPosition().y, -40);
    EXPECT_EQ(b.localScale(), (Vector3{3, 3, 3}));
    EXPECT_FALSE(inner);
    EXPECT_TRUE(done);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(SequenceTest, AChildWhoseTargetDiesDropsOutAndTheRestPlaysOn) {
    RectTransform& doomed = Node("doomed");
    RectTransform& kept = Node("kept");
    bool done = false;
    Sequence s = Sequence::Create();
    s.Append(Tweens::AnchorMoveX(doomed, 100, 0.5f)).Join(Tweens::AnchorMoveX(kept, 100, 1));
    s.OnComplete([&] { done = true; });
    Frames(10);
    GameObject::Destroy(doomed.gameObject());
    // 10 + 50 frames make up the full second: the kept move keeps its own timing after the other
    // child is gone.
    Frames(50);
    EXPECT_TRUE(done);
    EXPECT_EQ(kept.anchoredPosition().x, 100);
}

TEST_F(SequenceTest, RefusesChildrenOnceItHasStarted) {
    RectTransform& rt = Node();
    Sequence s = Sequence::Create();
    s.Append(Tweens::AnchorMoveX(rt, 100, 0.5f));
    // A single frame is enough to start the sequence and close it to new children.
    Frames(1);
    Tween late = Tweens::AnchorMoveY(rt, 100, 0.5f);
    s.Append(late);
    // Still 0.5, so the refused tween added no time.
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    Frames(30);
    EXPECT_EQ(rt.anchoredPosition(), (Vector2{100, 100}));  // it played on its own
}

}  // namespace
}  // namespace mirel::testing
