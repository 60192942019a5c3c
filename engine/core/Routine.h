#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace mirel {

class Component;
struct RoutineEntry;

// What a suspended routine is waiting for. Kept small and plain: the scheduler reads it for
// every routine every frame. The condition of WaitUntil lives beside it in the entry.
struct RoutineWait {
    enum class Kind : uint8_t { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until };
    int64_t frame = 0;  // the frame it started waiting in
    double until = 0;   // Seconds: scaled time; RealSeconds: real time
    Kind kind = Kind::None;
};

// A routine: work spread over frames, written as a C++20 coroutine. It does not run until it is
// started on a component (or awaited by another routine, which then waits for it to finish).
class Routine {
public:
    struct promise_type {
        RoutineEntry* entry = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { reset(); handle_ = std::exchange(o.handle_, {}); }
        return *this;
    }
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle release() { return std::exchange(handle_, {}); }

    // co_await of a routine runs it as a child and resumes the caller when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) noexcept;
    void await_resume() const noexcept {}

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// A started routine, as the scheduler keeps it. Fields read on every resume come first.
struct RoutineEntry {
    // The innermost routine of the awaited chain: the one waiting, and the one to resume.
    std::coroutine_handle<> current;
    Routine::Handle root;
    bool finished = false;
    RoutineWait wait;
    // While it waits with WaitUntil: the condition, kept by the awaiter in the routine's frame.
    const std::function<bool()>* condition = nullptr;
    uint64_t id = 0;
    Component* host = nullptr;
};

// Awaitables: co_await Wait(0.5f), WaitRealtime(1), NextFrame(), EndOfFrame(), WaitUntil(pred).
// Inline, and empty for the waits that need no time, so a frame's wait costs a couple of stores
// and adds nothing to the routine's frame; the scheduler stamps the frame the wait began in once
// the routine is back.
template <RoutineWait::Kind K>
struct RoutineStepAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
        RoutineEntry* entry = h.promise().entry;
        if (!entry) return;  // not started on a host: it will never be resumed
        entry->current = h;
        entry->wait.kind = K;
    }
    void await_resume() const noexcept {}
};

struct RoutineAwaiter {
    RoutineWait::Kind kind;
    double until = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const noexcept {
        RoutineEntry* entry = h.promise().entry;
        if (!entry) return;
        entry->current = h;
        entry->wait.kind = kind;
        entry->wait.until = until;
    }
    void await_resume() const noexcept {}
};

struct RoutineConditionAwaiter {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

RoutineAwaiter Wait(float scaledSeconds);
RoutineAwaiter WaitRealtime(float realSeconds);
inline RoutineStepAwaiter<RoutineWait::Kind::NextFrame> NextFrame() { return {}; }
inline RoutineStepAwaiter<RoutineWait::Kind::EndOfFrame> EndOfFrame() { return {}; }
RoutineConditionAwaiter WaitUntil(std::function<bool()> condition);

}  // namespace mirel
