/*
 * Checks when coroutines run, resume and end in relation to scene frames, the time scale and the
 * component that started them. A routine runs at once up to its first wait, and the scene resumes
 * it from there. Tests watch progress through a trace, counter or flag that routines hold by
 * reference, so these must outlive each resume. Many tests end by checking that no routine is left
 * running.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "tests/engine/core/CoreFixture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace mirel {
namespace {

using testing::SceneTest;

// Empty because a routine only needs some component to start it and to tie its life to.
class Host : public Component {};

struct Trace {
    std::vector<std::string> steps;
};

Routine Child(Trace& t) {
    t.steps.push_back("child start");
    co_await NextFrame();
    t.steps.push_back("child end");
}

Routine Parent(Trace& t) {
    t.steps.push_back("start");
    // Awaiting a routine starts it at once, so "child start" is logged before StartCoroutine
    // returns.
    co_await Child(t);
    t.steps.push_back("after child");
    co_await EndOfFrame();
    t.steps.push_back("end of frame");
}

TEST_F(SceneTest, RoutineRunsAtOnceThenFollowsFramesAndChildren) {
    Trace t;
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    host->StartCoroutine(Parent(t));
    EXPECT_EQ(t.steps, (std::vector<std::string>{"start", "child start"}));
    // The child ends during Update and its caller goes on in the same pass, without losing a
    // frame. Calling EndFrame separately shows that the last step waits for it.
    Scene::Active().Update(1 / 60.f);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"start", "child start", "child end", "after child"}))
        << "the caller waits for the whole child";
    Scene::Active().EndFrame();
    EXPECT_EQ(t.steps.back(), "end of frame");
    EXPECT_EQ(Scene::Active().routines().RunningCount(), 0u);
}

Routine SlowChild(Trace& t) {
    co_await Wait(0.5f);
    co_await NextFrame();
    t.steps.push_back("slow child done");
}

Routine AwaitsSlowChild(Trace& t) {
    co_await SlowChild(t);
    t.steps.push_back("caller goes on");
}

TEST_F(SceneTest, ACallerWaitsUntilItsChildHasEnded) {
    Trace t;
    GameObject::Create("H")->AddComponent<Host>()->StartCoroutine(AwaitsSlowChild(t));
    // The half second takes 30 frames and the further NextFrame at least one more, so nothing may
    // be logged yet. Two more frames leave room for rounding in the summed time.
    Frames(30);
    EXPECT_TRUE(t.steps.empty());
    Frames(2);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"slow child done", "caller goes on"}));
    EXPECT_EQ(Scene::Active().routines().RunningCount(), 0u);
}

Routine Waits(Trace& t) {
    co_await Wait(0.5f);
    t.steps.push_back("scaled");
}

Routine RealWaits(Trace& t) {
    co_await WaitRealtime(0.5f);
    t.steps.push_back("real");
}

TEST_F(SceneTest, ScaledWaitsStopUnderTimeScaleZeroRealWaitsDoNot) {
    Trace t;
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    host->StartCoroutine(Waits(t));
    host->StartCoroutine(RealWaits(t));
    Time::setTimeScale(0);
    // 60 frames are a full second of real time, twice the wait, but add nothing to scaled time.
    Frames(60);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"real"}));
    Time::setTimeScale(1);
    // 29 frames add 0.483 s of scaled time, just short of 0.5; the two after that pass it with a
    // frame to spare for rounding.
    Frames(29);
    EXPECT_EQ(t.steps.size(), 1u);
    Frames(2);
    EXPECT_EQ(t.steps, (std::vector<std::string>{"real", "scaled"}));
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

TEST_F(SceneTest, RoutinesStopWithTheirHost) {
    int ticks = 0;
    GameObject* node = GameObject::Create("H");
    auto* host = node->AddComponent<Host>();
    host->StartCoroutine(Forever(ticks));
    Frames(3);
    // One tick on starting and one for each of the three frames.
    EXPECT_EQ(ticks, 4);
    node->SetActive(false);
    Frames(3);
    EXPECT_EQ(ticks, 4);
    // Activating the node does not revive the stopped routine. The new one makes tick 5 at once
    // and tick 6 in the next frame; if the old one had come back too, the count would be higher.
    node->SetActive(true);
    EXPECT_EQ(host->StartCoroutine(Forever(ticks)).id != 0, true);
    GameObject::Destroy(node);
    Frames(3);
    EXPECT_EQ(ticks, 6) << "one more step in the frame at whose end the host goes, then none";
    EXPECT_EQ(Scene::Active().routines().RunningCount(), 0u);
}

Routine Throws(bool& after) {
    // Waiting first makes the exception arise while the scene is stepping, not inside
    // StartCoroutine.
    co_await NextFrame();
    throw std::runtime_error("boom");
    after = true;
}

TEST_F(SceneTest, ARoutineThatThrowsIsLoggedAndEnds) {
    LogCapture log;
    bool after = false;
    GameObject::Create("H")->AddComponent<Host>()->StartCoroutine(Throws(after));
    Frames(2);
    EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
    EXPECT_FALSE(after);
    EXPECT_EQ(Scene::Active().routines().RunningCount(), 0u);
}

TEST_F(SceneTest, WaitUntilResumesWhenTheConditionHolds) {
    Trace t;
    bool ready = false;
    // The lambda captures nothing and takes its data as parameters, because parameters are kept in
    // the coroutine's frame while captures stay in the lambda object.
    auto routine = [](Trace& tr, bool& flag) -> Routine {
        co_await WaitUntil([&flag] { return flag; });
        tr.steps.push_back("ready");
    };
    GameObject::Create("H")->AddComponent<Host>()->StartCoroutine(routine(t, ready));
    Frames(5);
    EXPECT_TRUE(t.steps.empty());
    ready = true;
    Frames(1);
    EXPECT_EQ(t.steps.size(), 1u);
}

TEST_F(SceneTest, AConditionThatStopsItsOwnRoutineEndsIt) {
    bool after = false;
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    auto routine = [](Host* h, bool& ran) -> Routine {
        // The condition stops the routine that is waiting on it and then reports true. The stop
        // has to win: the line after the wait must not run.
        co_await WaitUntil([h] {
            h->StopAllCoroutines();
            return true;
        });
        ran = true;
    };
    host->StartCoroutine(routine(host, after));
    Frames(2);
    EXPECT_FALSE(after);
    EXPECT_EQ(Scene::Active().routines().RunningCount(), 0u);
}

}  // namespace
}  // namespace mirel
