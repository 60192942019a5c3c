/*
 * Passes control between a routine, the child it awaits and the scheduler. An awaited child takes
 * over its caller's entry and remembers the caller, so ending it resumes the caller directly. A
 * wait stores its terms in the shared entry and suspends; the scheduler later resumes the handle
 * held there. When the outermost routine ends, the entry is marked finished.
 */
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
        // Rethrows the exception in flight so that its type picks the handler; AssetError comes
        // first, so that broken content stops the game rather than only being logged.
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
    // Without a continuation, the final suspend returns to the scheduler instead of resuming the
    // caller.
    continuation = {};
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> caller) noexcept {
    promise_type& child = handle_.promise();
    child.entry = caller.promise().entry;
    child.continuation = caller;
    return handle_;
}

void RoutineConditionAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineEntry* entry = h.promise().entry;
    if (!entry) return;  // not started on a host: it will never be resumed
    entry->current = h;
    entry->wait.kind = RoutineWait::Kind::Until;
    // The pointer stays good while the routine is suspended, as the awaiter lives in its frame;
    // the scheduler clears it before resuming.
    entry->condition = &condition;
}

RoutineAwaiter Wait(float scaledSeconds) { return {RoutineWait::Kind::Seconds, Time::time() + scaledSeconds}; }

RoutineAwaiter WaitRealtime(float realSeconds) {
    return {RoutineWait::Kind::RealSeconds, Time::realtimeSinceStartup() + realSeconds};
}

RoutineConditionAwaiter WaitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

}  // namespace mirel
