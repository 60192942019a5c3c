#include "engine/core/RoutineScheduler.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace mirel {

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Component* host, Routine routine) {
    if (!routine.valid()) return {};
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextId_++;
    entry->root = routine.release();
    entry->host = host;
    entry->root.promise().entry = entry.get();
    RoutineEntry& e = *entry;
    entries_.push_back(std::move(entry));
    // Like a plain call, a started routine runs at once up to its first wait.
    Resume(e);
    RoutineHandle handle{e.id};
    Compact();
    return handle;
}

void RoutineScheduler::Resume(RoutineEntry& e) {
    e.wait.kind = RoutineWait::Kind::None;
    e.condition = nullptr;  // its awaiter ends with the wait
    ++depth_;
    // The innermost waiting routine goes on; when it ends it hands over to its caller.
    std::coroutine_handle<> next = e.current ? e.current : std::coroutine_handle<>(e.root);
    e.current = {};
    next.resume();
    --depth_;
    e.wait.frame = Time::frameCount();  // whatever it waits for now, it began waiting this frame
    if (e.root.done()) e.finished = true;
    if (e.finished) someFinished_ = true;
    if (e.wait.kind == RoutineWait::Kind::EndOfFrame) someAwaitEndOfFrame_ = true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& e : entries_)
        if (e->id == handle.id) e->finished = someFinished_ = true;
    Compact();
}

void RoutineScheduler::StopAll(const Component* host) {
    for (auto& e : entries_)
        if (e->host == host) e->finished = someFinished_ = true;
    Compact();
}

void RoutineScheduler::ResumeFrame() {
    constexpr size_t kAhead = 4;
    const int64_t frame = Time::frameCount();
    // Routines started while resuming wait for their own next step; index loop because the list grows.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        // Entries and routine frames are apart in memory and a scene may hold thousands: ask for
        // the next ones ahead, so a frame of resumes is not a chain of cache misses.
        if (i + 2 * kAhead < entries_.size()) __builtin_prefetch(entries_[i + 2 * kAhead].get());
        if (i + kAhead < entries_.size()) {
            const RoutineEntry& ahead = *entries_[i + kAhead];
            __builtin_prefetch(ahead.current ? ahead.current.address() : ahead.root.address());
        }
        RoutineEntry& e = *entries_[i];
        if (e.finished) continue;
        const RoutineWait& w = e.wait;
        bool due = false;
        switch (w.kind) {
            case RoutineWait::Kind::None: due = false; break;
            case RoutineWait::Kind::NextFrame: due = frame > w.frame; break;
            case RoutineWait::Kind::EndOfFrame: due = false; break;
            case RoutineWait::Kind::Seconds: due = frame > w.frame && Time::time() >= w.until; break;
            case RoutineWait::Kind::RealSeconds: due = frame > w.frame && Time::realtimeSinceStartup() >= w.until; break;
            case RoutineWait::Kind::Until:
                // Counted as running: a condition that stops its routine must not free it mid-call.
                ++depth_;
                due = e.condition && *e.condition && (*e.condition)();
                --depth_;
                break;
        }
        if (due && !e.finished) Resume(e);
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    if (!someAwaitEndOfFrame_) return;
    someAwaitEndOfFrame_ = false;  // set again by every routine that waits for the end once more
    const size_t count = entries_.size();
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        RoutineEntry& e = *entries_[i];
        if (!e.finished && e.wait.kind == RoutineWait::Kind::EndOfFrame) Resume(e);
    }
    Compact();
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->finished; }));
}

void RoutineScheduler::Compact() {
    // Entries are only freed at the outermost level: a routine may stop itself while it runs.
    if (depth_ > 0 || !someFinished_) return;
    someFinished_ = false;
    auto it = std::remove_if(entries_.begin(), entries_.end(), [](const std::unique_ptr<RoutineEntry>& e) {
        if (!e->finished) return false;
        e->root.destroy();
        return true;
    });
    entries_.erase(it, entries_.end());
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_) e->finished = someFinished_ = true;
    Compact();
}

}  // namespace mirel
