#pragma once
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mirel {

class Object;

struct SequenceChild {
    float start = 0;
    float duration = 0;  // all its loops
    Tween tween;
};

// The part of a tween that the frame's walk does not read: callbacks, ids, sequence children and
// path data. Kept apart from TweenSlot so that the walk streams through small slots only.
struct TweenExtras {
    using ReadFn = void (*)(void* object, TweenValue& value);

    uint32_t index = 0;  // of the slot these belong to
    uint32_t generation = 1;
    uint32_t createdFrame = 0;  // low bits of the frame count: only compared with this frame's
    int loops = 1;
    float delay = 0;
    ReadFn read = nullptr;
    const Object* target = nullptr;  // compared, never dereferenced
    std::function<void()> onUpdate, onStepComplete, onComplete;
    int intId = 0;
    bool hasIntId = false;
    std::string stringId;
    std::function<void(TweenValue&)> getter;
    std::function<void(const TweenValue&)> setter;
    float lastPosition = -1;  // as a child of a sequence: the time it was last shown at, -1 when not shown
    std::vector<SequenceChild> children;
    float sequenceTime = 0;
    float lastInsertTime = 0;
    std::vector<Vector3> pathPoints;
    int pathResolution = 10;
    CatmullRomPath path;
    bool shortestAngle = false;  // rotations turn the short way round
    float jumpPower = 0;
    int jumps = 1;

    // read/write of value tweens, whose object is these extras.
    static void CallGetter(void* extras, TweenValue& value) { static_cast<TweenExtras*>(extras)->getter(value); }
    static void CallSetter(void* extras, const TweenValue& value) { static_cast<TweenExtras*>(extras)->setter(value); }
};

}  // namespace mirel
