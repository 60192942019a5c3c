#pragma once
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mirel {

class Object;

enum class TweenKind : unsigned char {
    Value,     // lerp from → to, written through write()
    Jump,      // a value lerp plus hops on y
    Path,      // along a Catmull-Rom path
    Sequence,  // drives its children
    Empty,     // time only: intervals, callbacks, timers
};

struct SequenceChild {
    float start = 0;
    float duration = 0;  // all its loops
    Tween tween;
};

// The state of one tween, kept by TweenManager in storage that never moves, so callbacks may
// start and kill tweens while the manager walks them. Shortcuts fill it in; game code uses the
// Tween handle.
struct TweenSlot {
    using ReadFn = void (*)(void* object, TweenValue& value);
    using WriteFn = void (*)(void* object, const TweenValue& value);

    // Read every frame.
    uint32_t index = 0;
    uint32_t generation = 1;
    bool alive = false;
    bool playing = true;
    bool started = false;
    bool completed = false;
    bool unscaled = false;
    bool nested = false;  // a child of a sequence
    bool hasTarget = false;
    bool shortestAngle = false;  // rotations turn the short way round
    TweenKind kind = TweenKind::Empty;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    int completedLoops = 0;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;        // in the current loop
    float lastPosition = -1;  // as a child: the time it was last shown at, -1 when not shown
    int64_t createdFrame = 0;
    std::weak_ptr<const void> life;
    const Object* target = nullptr;  // compared, never dereferenced
    void* object = nullptr;          // what read and write act on; alive while the target is
    ReadFn read = nullptr;
    WriteFn write = nullptr;
    TweenValue from, to;
    float jumpPower = 0;
    int jumps = 1;

    // Set when the tween is made.
    std::function<void()> onUpdate, onStepComplete, onComplete;
    int intId = 0;
    bool hasIntId = false;
    std::string stringId;
    std::function<void(TweenValue&)> getter;
    std::function<void(const TweenValue&)> setter;
    std::vector<SequenceChild> children;
    float sequenceTime = 0;
    float lastInsertTime = 0;
    std::vector<Vector3> pathPoints;
    int pathResolution = 10;
    CatmullRomPath path;

    // read/write of value tweens, whose object is the slot itself.
    static void CallGetter(void* slot, TweenValue& value) { static_cast<TweenSlot*>(slot)->getter(value); }
    static void CallSetter(void* slot, const TweenValue& value) { static_cast<TweenSlot*>(slot)->setter(value); }

    bool TargetLost() const { return hasTarget && life.expired(); }
};

}  // namespace mirel
