#include "engine/core/Routine.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/BrokenContent.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

#include <exception>

namespace mirel {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) return p.continuation;
    if (p.entry) p.entry->finished = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const AssetError& e) {
        BrokenContent::Stop(e.what());
    } catch (const std::exception& e) {
        Log::Errorf("Routine stopped by an exception: {}", e.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown exception");
    }
    // A failed child ends its whole routine: the caller may rely on what the child did.
    if (entry) entry->finished = true;
    continuation = {};
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> caller) noexcept {
    promise_type& child = handle_.promise();
    child.entry = caller.promise().entry;
    child.continuation = caller;
    return handle_;
}

void RoutineAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineEntry* entry = h.promise().entry;
    if (!entry) return;  // not started on a host: it will never be resumed
    entry->current = h;
    // Field by field: most waits have no condition, and an empty one need not be moved.
    entry->wait.kind = wait.kind;
    entry->wait.until = wait.until;
    entry->wait.frame = Time::frameCount();
    if (wait.condition) entry->wait.condition = std::move(wait.condition);
}

RoutineAwaiter Wait(float scaledSeconds) {
    RoutineAwaiter a;
    a.wait.kind = RoutineWait::Kind::Seconds;
    a.wait.until = Time::time() + scaledSeconds;
    return a;
}

RoutineAwaiter WaitRealtime(float realSeconds) {
    RoutineAwaiter a;
    a.wait.kind = RoutineWait::Kind::RealSeconds;
    a.wait.until = Time::realtimeSinceStartup() + realSeconds;
    return a;
}

RoutineAwaiter NextFrame() {
    RoutineAwaiter a;
    a.wait.kind = RoutineWait::Kind::NextFrame;
    return a;
}

RoutineAwaiter EndOfFrame() {
    RoutineAwaiter a;
    a.wait.kind = RoutineWait::Kind::EndOfFrame;
    return a;
}

RoutineAwaiter WaitUntil(std::function<bool()> condition) {
    RoutineAwaiter a;
    a.wait.kind = RoutineWait::Kind::Until;
    a.wait.condition = std::move(condition);
    return a;
}

}  // namespace mirel
