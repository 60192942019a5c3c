/*
 * Exercises the event bus: how keys are told apart, how handler signatures are checked, which
 * handler a removal takes, and what happens when handlers change the list or throw during a
 * broadcast. Listeners append their names to one shared list, so a single comparison checks both
 * who was called and in what order. Handlers added through the fixture are taken back after each
 * test. Errors come either as an exception, whose text is compared whole, or as a log entry.
 */
#include "engine/core/Log.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mirel {
namespace {

enum class TestEvent { Ping = 0, Pong = 1, Tick = 2 };
// Shares both the name and the value 0 with TestEvent::Ping, so only the enum's type can keep the
// two events apart.
enum class OtherEvent { Ping = 0 };

// Supplies the member name that the bus prints in its messages, such as Ping in the mismatch
// errors below; a value outside the enum gives null.
const char* EnumMemberName(TestEvent e) {
    switch (e) {
        case TestEvent::Ping: return "Ping";
        case TestEvent::Pong: return "Pong";
        case TestEvent::Tick: return "Tick";
    }
    return nullptr;
}

std::vector<std::string> heard;

struct Listener {
    explicit Listener(std::string n) : name(std::move(n)) {}
    std::string name;
    // Runs after the name is recorded, so a handler that throws or broadcasts again from here has
    // already left its mark in the list.
    std::function<void()> extra;
    void Hear() {
        heard.push_back(name);
        if (extra) extra();
    }
    void HearBool(bool on) { heard.push_back(name + (on ? " on" : " off")); }
};

// The bus is process-wide and never cleared: every test takes back what it added.
class EventCenterTest : public ::testing::Test {
protected:
    void SetUp() override { heard.clear(); }
    // Undoes the additions newest first. The listeners are locals of the test body and are gone by
    // now, so a handler left on the bus would point at a dead object in the next broadcast of its
    // key. The count check skips keys whose entry the test has already deleted, for which a
    // removal would only log a message.
    void TearDown() override {
        for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) (*it)();
    }
    template <typename E, typename... Args>
    void Add(E key, Listener* l, void (Listener::*method)(Args...)) {
        EventCenter::AddListener(key, l, method);
        // Captures by value, because the undo step runs long after the arguments of Add are gone.
        undo_.push_back([key, l, method] {
            if (EventCenter::ListenerCount(key) > 0) EventCenter::RemoveListener(key, l, method);
        });
    }
    // Catches only the bus's own error type; any other exception goes on to the test framework.
    // The fallback text makes a call that failed to throw show up as a readable mismatch.
    static std::string ErrorOf(const std::function<void()>& f) {
        try {
            f();
        } catch (const EventCenterError& e) {
            return e.what();
        }
        return "(no error)";
    }
    static bool Said(const LogCapture& log, const std::string& text, LogLevel level) {
        for (const auto& e : log.Entries())
            if (e.level == level && e.message == text) return true;
        return false;
    }

    std::vector<std::function<void()>> undo_;
};

TEST_F(EventCenterTest, KeysOfDifferentEnumsWithOneValueAreDifferentEvents) {
    Listener a("a"), b("b");
    Add(TestEvent::Ping, &a, &Listener::Hear);
    Add(OtherEvent::Ping, &b, &Listener::HearBool);
    EventCenter::Broadcast(TestEvent::Ping);
    EventCenter::Broadcast(OtherEvent::Ping, true);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b on"}));
}

TEST_F(EventCenterTest, SignatureMismatchesFailWithTheKeyNamedAndChangeNothing) {
    Listener a("a");
    Add(TestEvent::Ping, &a, &Listener::Hear);
    EXPECT_EQ(ErrorOf([&] { EventCenter::AddListener(TestEvent::Ping, &a, &Listener::HearBool); }),
              "尝试为事件Ping添加不同类型的委托，当前事件所对应委托是Callback<>，要添加的委托类型为Callback<bool>");
    EXPECT_EQ(ErrorOf([&] { EventCenter::RemoveListener(TestEvent::Ping, &a, &Listener::HearBool); }),
              "移除监听错误：尝试为事件Ping移除不同类型的委托，当前委托类型为Callback<>，要移除的委托类型为Callback<bool>");
    // The int argument asks for a different signature from the stored Callback<>, so the broadcast
    // fails before any handler runs: the next broadcast is the first to put a name in the list.
    EXPECT_EQ(ErrorOf([] { EventCenter::Broadcast(TestEvent::Ping, 3); }), "广播事件错误：事件Ping对应的委托有不同类型");
    EXPECT_EQ(EventCenter::ListenerCount(TestEvent::Ping), 1u);
    EventCenter::Broadcast(TestEvent::Ping);
    EXPECT_EQ(heard, std::vector<std::string>{"a"}) << "the existing handler keeps working";

    // A game key prints its member name.
    Listener bar("bar");
    Add(GameEventType::MakeUpContentAni, &bar, &Listener::HearBool);
    EXPECT_EQ(ErrorOf([] { EventCenter::Broadcast(GameEventType::MakeUpContentAni); }),
              "广播事件错误：事件MakeUpContentAni对应的委托有不同类型");
}

TEST_F(EventCenterTest, RemoveTakesTheLastOfEqualHandlersAndTheLastRemoveDeletesTheEntry) {
    Listener a("a"), b("b"), stranger("stranger");
    Add(TestEvent::Pong, &a, &Listener::Hear);
    Add(TestEvent::Pong, &b, &Listener::Hear);
    Add(TestEvent::Pong, &a, &Listener::Hear);
    EventCenter::Broadcast(TestEvent::Pong);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "a"}));

    // A handler built anew for the same object and method is equal to the one added.
    EventCenter::RemoveListener(TestEvent::Pong, Callback<>(&a, &Listener::Hear));
    heard.clear();
    EventCenter::Broadcast(TestEvent::Pong);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"})) << "the last occurrence went, the first stayed";

    LogCapture log;
    // The key still has an entry here, so an unknown handler is passed over silently. Once the
    // entry itself is gone, as at the end of this test, the same call logs an Info message.
    EventCenter::RemoveListener(TestEvent::Pong, &stranger, &Listener::Hear);
    EXPECT_EQ(EventCenter::ListenerCount(TestEvent::Pong), 2u);
    EXPECT_TRUE(log.Entries().empty()) << "removing a handler never added says nothing";

    EventCenter::RemoveListener(TestEvent::Pong, &a, &Listener::Hear);
    EventCenter::RemoveListener(TestEvent::Pong, &b, &Listener::Hear);
    EXPECT_EQ(EventCenter::ListenerCount(TestEvent::Pong), 0u);
    heard.clear();
    EventCenter::Broadcast(TestEvent::Pong, 1.5f);  // no entry: no signature left to check
    EXPECT_TRUE(heard.empty());
    EventCenter::RemoveListener(TestEvent::Pong, &a, &Listener::Hear);
    EXPECT_TRUE(Said(log, "移除监听错误：没有事件码Pong", LogLevel::Info));
}

TEST_F(EventCenterTest, ChangesMadeDuringABroadcastCountFromTheNextOne) {
    Listener second("second"), third("third");
    Listener first("first");
    bool once = true;
    // The flag is cleared before the nested broadcast, which calls this handler again; otherwise
    // the two would recurse without end.
    first.extra = [&] {
        if (!once) return;
        once = false;
        Add(TestEvent::Tick, &third, &Listener::Hear);
        EventCenter::RemoveListener(TestEvent::Tick, &second, &Listener::Hear);
        EventCenter::Broadcast(TestEvent::Tick);  // re-entrant: sees the list as it is now
    };
    Add(TestEvent::Tick, &first, &Listener::Hear);
    Add(TestEvent::Tick, &second, &Listener::Hear);

    // The outer call works on first and second. While first runs, the list becomes first and
    // third, and the nested call goes through those two; then the outer call carries on with
    // second. That gives first, first, third, second.
    EventCenter::Broadcast(TestEvent::Tick);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first", "third", "second"}))
        << "the outer broadcast still calls the handler removed meanwhile and not the one added";
    heard.clear();
    EventCenter::Broadcast(TestEvent::Tick);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
}

TEST_F(EventCenterTest, AHandlerThatThrowsStopsTheBroadcastButNotTheNextOne) {
    Listener thrower("thrower"), after("after");
    bool armed = true;
    thrower.extra = [&] {
        if (armed) throw std::runtime_error("boom");
    };
    Add(TestEvent::Ping, &thrower, &Listener::Hear);
    Add(TestEvent::Ping, &after, &Listener::Hear);
    // The exception leaves Broadcast unchanged, and the handlers after the throwing one are not
    // reached. Both stay registered, as the second broadcast shows once the flag is off.
    EXPECT_THROW(EventCenter::Broadcast(TestEvent::Ping), std::runtime_error);
    EXPECT_EQ(heard, std::vector<std::string>{"thrower"});
    armed = false;
    heard.clear();
    EventCenter::Broadcast(TestEvent::Ping);
    EXPECT_EQ(heard, (std::vector<std::string>{"thrower", "after"}));
}

}  // namespace
}  // namespace mirel
