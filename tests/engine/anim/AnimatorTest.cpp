/*
 * Plays small JSON clips from a temporary folder and checks when events reach a component's
 * methods, how tracks pose nodes, how states start and restart, and how broken clips are reported.
 * A typical test writes a clip, builds a node with Animated or FromJson, starts a state and moves
 * time on through driver. EventLog sits on the same node as the Animator and notes each event with
 * the playback time read back from it, which the tests compare with the times in the clip.
 */
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UIFixture.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace mirel {
namespace {

// Hears the clip's events and notes where on the timeline each one arrived.
class EventLog : public Component {
public:
    struct Call {
        std::string function;
        double at;  // playback seconds when it arrived
        std::string text;
        int number = 0;
        float value = 0;
    };
    std::vector<Call> calls;
    // Runs inside the event, so a test can switch states in the middle of a frame.
    std::function<void(const std::string&)> onCall;

    void Event() { Note("Event"); }
    void Say(const std::string& s) { Note("Say").text = s; }
    void Count(int n) { Note("Count").number = n; }
    void Scale(float f) { Note("Scale").value = f; }
    int Times(const std::string& function) const {
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](auto& c) { return c.function == function; }));
    }

private:
    // The time is the played fraction times the clip length: 0.25 of a 2 s clip is 0.5. The record
    // is stored before onCall runs, and the caller fills in the argument afterwards through the
    // returned reference. So onCall sees the argument fields still empty and must not add records
    // itself.
    Call& Note(const std::string& function) {
        auto info = gameObject()->GetComponent<Animator>()->GetCurrentStateInfo();
        calls.push_back({function, static_cast<double>(info.normalizedTime) * info.length, "", 0, 0});
        if (onCall) onCall(function);
        return calls.back();
    }
};
// These registrations let a clip's "function" find the methods by name; an event naming a method
// that does not exist is logged as an error.
MIREL_ANIMATION_EVENT(EventLog, Event);
MIREL_ANIMATION_EVENT(EventLog, Say);
MIREL_ANIMATION_EVENT(EventLog, Count);
MIREL_ANIMATION_EVENT(EventLog, Scale);

// Clips live in a folder of their own, loaded through Resources as the game loads them.
class AnimatorTest : public testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Process id and test name keep tests that run side by side out of each other's folder.
        folder = std::filesystem::temp_directory_path() /
                 ("mirel_anim_" + std::to_string(getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder / "Anims");
        // Must come before a clip is loaded, as "Anims/<name>" is looked up below this root.
        Resources::SetRoot(folder.string());
    }
    void TearDown() override {
        UITest::TearDown();
        std::filesystem::remove_all(folder);
    }
    void WriteClip(const std::string& name, const std::string& json) {
        std::ofstream(folder / "Anims" / (name + ".json")) << json;
    }
    // A node with an animator playing the clip "Anims/<clip>" as state "s", and an event log.
    Animator* Animated(const std::string& clip, float speed = 1) {
        GameObject* node = GameObject::Create("Animated", Canvas());
        GameObject::Create("Child", node)->AddComponent<Image>();
        auto* animator = node->AddComponent<Animator>();
        animator->AddState("s", AnimationClip::Load("Anims/" + clip));
        animator->speed = speed;
        log = node->AddComponent<EventLog>();
        return animator;
    }

    std::filesystem::path folder;
    // Points to the log of the node Animated made last; the node owns it, so it is of no use once
    // the scene is cleared.
    EventLog* log = nullptr;
};

// The event at 2.0 stands first, so playback has to go by time and not by position. Scale and Say
// share 1.0 and must keep the order of the file.
constexpr const char* kTimeline = R"({ "name": "Timeline", "length": 2.0, "events": [
    { "time": 2.0, "function": "Event" },
    { "time": 0.0, "function": "Say", "string": "start" },
    { "time": 0.5, "function": "Count", "int": 7 },
    { "time": 1.0, "function": "Scale", "float": 0.25 },
    { "time": 1.0, "function": "Say", "string": "middle" } ] })";

TEST_F(AnimatorTest, EventsFireOnceEachAtTheirTimesWhateverTheSpeed) {
    WriteClip("Timeline", kTimeline);
    // 40: one frame covers 0.67 s of the clip and jumps over several events at once.
    for (float speed : {0.25f, 0.67f, 1.0f, 1.5f, 2.0f, 7.3f, 40.0f}) {
        SCOPED_TRACE(::testing::Message() << "speed " << speed);
        Scene::Active().Clear();
        UISystem::Get().CreateCanvasRoot(0.5f);
        Animator* a = Animated("Timeline", speed);
        a->Play("s");
        // The clip takes 2 / speed seconds; the extra half second shows that nothing fires again
        // after the end.
        driver->Seconds(2.0f / speed + 0.5f);

        ASSERT_EQ(log->calls.size(), 5u);
        const char* order[] = {"Say", "Count", "Scale", "Say", "Event"};
        const double times[] = {0.0, 0.5, 1.0, 1.0, 2.0};
        // Clip seconds covered by one frame, which is the most an event can arrive late. At speed
        // 40 it is 0.67, so the event at 0.5 must arrive before 1.17. The cap of 2.0 below is for
        // the last event, because the clip stops there and cannot overshoot.
        double step = FrameLoop::kFixedDt * speed;
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(log->calls[i].function, order[i]) << i;
            // It arrives in the first frame that reaches its time.
            EXPECT_GE(log->calls[i].at, times[i] - 1e-4) << i;
            EXPECT_LT(log->calls[i].at, std::min(times[i] + step, 2.0) + 1e-4) << i;
        }
        EXPECT_EQ(log->calls[0].text, "start");
        EXPECT_EQ(log->calls[1].number, 7);
        EXPECT_FLOAT_EQ(log->calls[2].value, 0.25f);
        EXPECT_EQ(log->calls[3].text, "middle");
        EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 1.0f) << "a one-shot clip rests at its end";
    }
}

TEST_F(AnimatorTest, ALoopingClipFiresEachEventOncePerLoop) {
    WriteClip("Loop", R"({ "length": 0.5, "loop": true, "events": [
        { "time": 0, "function": "Event" }, { "time": 0.25, "function": "Count" }, { "time": 0.5, "function": "Say" } ] })");
    // At speed 41 a frame covers about 0.68 s, more than a whole loop, so one event can be due
    // twice in a frame.
    for (float speed : {1.0f, 3.1f, 41.0f}) {
        SCOPED_TRACE(::testing::Message() << "speed " << speed);
        Scene::Active().Clear();
        UISystem::Get().CreateCanvasRoot(0.5f);
        Animator* a = Animated("Loop", speed);
        a->Play("s");
        driver->Seconds(2.6f);
        // For a looping clip normalizedTime goes on past 1, so times the length of 0.5 it gives
        // the total clip seconds played.
        double played = a->GetCurrentStateInfo().normalizedTime * 0.5;
        EXPECT_NEAR(played, 2.6 * speed, FrameLoop::kFixedDt * speed);
        // Counts how often time t has been passed. With 2.6 s played, t = 0 gives floor(5.2) + 1 =
        // 6 and t = 0.5 gives floor(4.2) + 1 = 5. The 1e-9 keeps a quotient just below a whole
        // number from losing a loop. It uses the playback time read back, which may be up to a
        // frame off from 2.6 * speed.
        auto expected = [&](double t) { return static_cast<int>(std::floor((played - t) / 0.5 + 1e-9)) + 1; };
        EXPECT_EQ(log->Times("Event"), expected(0));
        EXPECT_EQ(log->Times("Count"), expected(0.25));
        EXPECT_EQ(log->Times("Say"), expected(0.5));
    }
}

// An empty path is the animator's own node. An ease shapes the stretch that starts at its key, and
// a scale may be one number for both axes or a pair.
constexpr const char* kMove = R"({ "length": 1, "tracks": [
    { "path": "", "property": "position", "keys": [ { "time": 0, "value": [0, 0] }, { "time": 1, "value": [100, -50] } ] },
    { "path": "", "property": "rotation", "keys": [ { "time": 0, "value": 0 }, { "time": 1, "value": 90 } ] },
    { "path": "", "property": "alpha", "keys": [ { "time": 0, "value": 1 }, { "time": 1, "value": 0 } ] },
    { "path": "Child", "property": "x", "keys": [ { "time": 0, "value": 0, "ease": "OutQuad" }, { "time": 1, "value": 200 } ] },
    { "path": "Child", "property": "scale", "keys": [ { "time": 0, "value": 1 }, { "time": 1, "value": [3, 2] } ] },
    { "path": "Child", "property": "alpha", "keys": [ { "time": 0, "value": 0 }, { "time": 1, "value": 1 } ] },
    { "path": "Child", "property": "active", "keys": [ { "time": 0, "value": true }, { "time": 0.75, "value": false } ] } ],
  "events": [ { "time": 0.25, "function": "Event" }, { "time": 0.8, "function": "Event" } ] })";

TEST_F(AnimatorTest, TracksPoseTheNodeAndItsChildren) {
    WriteClip("Move", kMove);
    Animator* a = Animated("Move", 0);
    GameObject* node = a->gameObject();
    // The root gets a group and the child has none of its own, which covers both targets of an
    // alpha track.
    node->AddComponent<CanvasGroup>();
    GameObject* child = node->Find("Child");

    a->Play("s", -1, 0.5f);  // posed at once, even frozen
    EXPECT_EQ(node->transform().anchoredPosition(), (Vector2{50, -25}));
    EXPECT_FLOAT_EQ(node->transform().localRotationZ(), 45);
    EXPECT_FLOAT_EQ(node->GetComponent<CanvasGroup>()->alpha(), 0.5f) << "a canvas group takes the alpha";
    EXPECT_FLOAT_EQ(child->transform().anchoredPosition().x, 150) << "OutQuad at half way is 3/4";
    EXPECT_EQ(child->transform().localScale(), (Vector3{2, 1.5f, 1}));
    EXPECT_FLOAT_EQ(child->GetComponent<Image>()->color().a, 0.5f) << "without a group the graphic fades";
    EXPECT_TRUE(child->activeSelf());

    driver->Seconds(1);
    EXPECT_EQ(node->transform().anchoredPosition(), (Vector2{50, -25})) << "speed 0 freezes";
    EXPECT_TRUE(log->calls.empty()) << "the event at 0.25 lies before the start and the clock stands still";
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0.5f);

    a->speed = 1;
    // Another second from 0.5 runs past the end of the 1 s clip, so the pose rests on the last
    // keys.
    driver->Seconds(1);
    EXPECT_EQ(node->transform().anchoredPosition(), (Vector2{100, -50}));
    EXPECT_FALSE(child->activeSelf()) << "active is a step at 0.75";
    ASSERT_EQ(log->calls.size(), 1u) << "only the event after the start time fires";
    EXPECT_NEAR(log->calls[0].at, 0.8, FrameLoop::kFixedDt + 1e-4);
}

TEST_F(AnimatorTest, TheDefaultStateOfATemplatePlaysWhenEnabledAndAStateCanBeReplayed) {
    WriteClip("Fade", R"({ "length": 0.5, "tracks": [
        { "property": "alpha", "keys": [ { "time": 0, "value": 0 }, { "time": 0.5, "value": 1 } ] } ] })");
    WriteClip("Spin", R"({ "length": 1, "loop": true, "tracks": [
        { "property": "rotation", "keys": [ { "time": 0, "value": 0 }, { "time": 1, "value": 360 } ] } ] })");
    GameObject* root = FromJson(R"({ "name": "Panel", "components": [
        { "type": "Image" },
        { "type": "Animator", "states": { "fade": "Anims/Fade", "spin": "Anims/Spin" }, "defaultState": "fade", "speed": 2 } ] })");
    auto* a = root->GetComponent<Animator>();
    EXPECT_EQ(a->GetCurrentStateInfo().name, "fade");
    EXPECT_FLOAT_EQ(root->GetComponent<Image>()->color().a, 0) << "posed at its start as soon as it is enabled";
    // 0.25 s at speed 2 covers the whole 0.5 s clip.
    driver->Seconds(0.25f);
    EXPECT_NEAR(root->GetComponent<Image>()->color().a, 1, 1e-4) << "speed 2 from the template";

    // 1.25 loops leave a quarter turn: 360 * 0.25 = 90.
    a->Play("spin", 0, 1.25f);
    EXPECT_TRUE(a->GetCurrentStateInfo().IsName("spin"));
    EXPECT_NEAR(root->transform().localRotationZ(), 90, 1e-3) << "a looping clip wraps a normalized time past 1";

    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(a->GetCurrentStateInfo().name, "fade") << "enabling again starts the default state afresh";
    EXPECT_FLOAT_EQ(a->GetCurrentStateInfo().normalizedTime, 0);

    LogCapture capture;
    // An unknown state is only a warning and must leave the running state alone.
    a->Play("missing");
    EXPECT_TRUE(capture.Contains("no state 'missing'", LogLevel::Warning));
    EXPECT_EQ(a->GetCurrentStateInfo().name, "fade");
}

TEST_F(AnimatorTest, AHandlerThatPlaysAnotherStateEndsTheOldTimelineAndAMissingReceiverIsAnError) {
    WriteClip("Timeline", kTimeline);
    Animator* a = Animated("Timeline", 40);
    // Both states use the same clip, so only the state name tells the old timeline from the new
    // one.
    a->AddState("other", AnimationClip::Load("Anims/Timeline"));
    log->onCall = [&](const std::string& f) {
        // 0.45 of the 2 s clip is 0.9 s, which already lies behind Say at 0 and Count at 0.5.
        if (f == "Count" && a->GetCurrentStateInfo().name == "s") a->Play("other", -1, 0.45f);
    };
    a->Play("s");
    driver->Frames(1);  // 0 .. 0.67: Say, then Count switches states
    ASSERT_EQ(log->calls.size(), 2u) << "nothing more of the old state in that frame";
    // A frame adds 0.67 s: going from 0.9 to 1.57 passes the two events at 1.0, and the next frame
    // stops at the end, 2.0.
    driver->Frames(2);
    // The new state started at 0.9 s: Scale and Say at 1.0, Event at 2.0; never its earlier ones.
    ASSERT_EQ(log->calls.size(), 5u);
    EXPECT_EQ(log->calls[2].function, "Scale");
    EXPECT_EQ(log->calls[4].function, "Event");

    // The clip has no "name", yet the message must say 'Nobody', which is its file name.
    WriteClip("Nobody", R"({ "length": 0.1, "events": [ { "time": 0.05, "function": "NoSuchMethod" } ] })");
    Animator* b = Animated("Nobody");
    LogCapture capture;
    b->Play("s");
    driver->Seconds(0.2f);
    EXPECT_TRUE(capture.Contains("Animation event 'NoSuchMethod' of clip 'Nobody'", LogLevel::Error));
}

TEST_F(AnimatorTest, BrokenClipsAndReferencesNameTheFileAndTheKey) {
    struct Case {
        const char* clip;
        const char* message;
    } cases[] = {
        {R"({ "loop": true })", "length: missing"},
        {R"({ "length": 0 })", "length: must be more than 0"},
        {R"({ "length": 1, "tracks": [ { "property": "colour", "keys": [ { "time": 0, "value": 1 } ] } ] })",
         "tracks[0].property: expected x, y, position"},
        {R"({ "length": 1, "tracks": [ { "property": "x", "keys": [ { "time": 0.5, "value": 1 }, { "time": 0.2, "value": 2 } ] } ] })",
         "tracks[0].keys[1].time: keys must be in time order"},
        {R"({ "length": 1, "tracks": [ { "property": "position", "keys": [ { "time": 0, "value": 3 } ] } ] })",
         "tracks[0].keys[0].value: expected [x, y]"},
        {R"({ "length": 1, "tracks": [ { "property": "x", "keys": [ { "time": 0, "value": 1, "ease": "Wobbly" } ] } ] })",
         "tracks[0].keys[0].ease: not an easing name"},
        {R"({ "length": 1, "events": [ { "time": 1.5, "function": "Event" } ] })", "events[0].time: 1.5 is outside"},
        {R"({ "length": 1, "events": [ { "time": 0.5 } ] })", "events[0].function: missing"},
        {R"({ "length": 1, "event": [] })", "event: unknown property"},
        {R"({ "length": 1, )", "not valid JSON"},
    };
    for (const Case& c : cases) {
        // The same file is overwritten for each case, so the loader has to read it again after a
        // failure.
        WriteClip("Broken", c.clip);
        try {
            AnimationClip::Load("Anims/Broken");
            ADD_FAILURE() << "accepted: " << c.clip;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find("Anims/Broken.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }

    // An absent file gives a null clip and no exception; the template loader below turns that into
    // an error naming the key.
    EXPECT_EQ(AnimationClip::Load("Anims/Absent"), nullptr);
    // Returns the error text, or "accepted" so that a load without an error fails the search with
    // a readable message.
    auto templateError = [&](const char* json) {
        try {
            FromJson(json);
        } catch (const AssetError& e) {
            return std::string(e.what());
        }
        return std::string("accepted");
    };
    std::string e = templateError(R"({ "name": "P", "components": [ { "type": "Animator", "states": { "go": "Anims/Absent" } } ] })");
    EXPECT_NE(e.find("test.json: node 'P': Animator.states.go: no animation clip 'Anims/Absent'"), std::string::npos) << e;
    // Broken.json still holds the last case of the loop, the unfinished JSON, so the message must
    // carry both the template's key and the clip's file.
    e = templateError(R"({ "name": "P", "components": [ { "type": "Animator", "states": { "go": "Anims/Broken" } } ] })");
    EXPECT_NE(e.find("Animator.states.go: "), std::string::npos) << e;
    EXPECT_NE(e.find("Anims/Broken.json"), std::string::npos) << e;
    WriteClip("Fine", R"({ "length": 1 })");
    // The clip itself loads, so the error can only come from the default state, which must be one
    // of the listed states.
    e = templateError(R"({ "name": "P", "components": [ { "type": "Animator", "states": { "go": "Anims/Fine" }, "defaultState": "come" } ] })");
    EXPECT_NE(e.find("Animator.defaultState: no state 'come'"), std::string::npos) << e;
}

}  // namespace
}  // namespace mirel
