#pragma once
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace mirel {

// Runs every started routine of the scene: resumed after Update (frames and waits) and at the
// end of the frame (EndOfFrame).
class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineHandle Start(Component* host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* host);
    void ResumeFrame();      // NextFrame, Seconds, RealSeconds, Until
    void ResumeEndOfFrame();
    size_t RunningCount() const;
    void Clear();

private:
    void Resume(RoutineEntry& e);
    void Compact();
    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
    // A frame of routines that only wait for the next frame goes over the list once: the list is
    // compacted only when a routine ended, and walked at the end of the frame only when one waits for it.
    bool someFinished_ = false;
    bool someAwaitEndOfFrame_ = false;
};

}  // namespace mirel
