#pragma once
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenExtras.h"
#include "engine/tween/TweenValue.h"

#include <cstdint>
#include <memory>

namespace mirel {

enum class TweenKind : unsigned char {
    Value,     // lerp from → to, written through write()
    Jump,      // a value lerp plus hops on y
    Path,      // along a Catmull-Rom path
    Sequence,  // drives its children
    Empty,     // time only: intervals, callbacks, timers
};

// Properties the walk writes itself rather than through write(), the moves of every screen.
enum class TweenProperty : unsigned char { Other, AnchoredPosition };

// The state of one tween that the frame's walk reads, 96 bytes; the rest is in its extras.
// TweenManager keeps slots in storage that never moves, so callbacks may start and kill tweens
// while it walks them. Shortcuts fill slots in; game code uses the Tween handle.
struct alignas(32) TweenSlot {
    using ReadFn = TweenExtras::ReadFn;
    using WriteFn = void (*)(void* object, const TweenValue& value);

    bool alive : 1 = false;
    bool playing : 1 = true;
    bool started : 1 = false;
    bool completed : 1 = false;
    bool unscaled : 1 = false;
    bool nested : 1 = false;  // a child of a sequence
    bool hasTarget : 1 = false;
    bool fast : 1 = false;  // a started value tween, playing on its own: the walk's short path
    bool endless : 1 = false;  // loops for ever; extra->loops counts the finite ones
    // The callbacks that are set, so that the walk need not look into the extras.
    bool hasOnUpdate : 1 = false;
    bool hasOnStepComplete : 1 = false;
    bool hasOnComplete : 1 = false;
    TweenKind kind = TweenKind::Empty;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    TweenProperty property = TweenProperty::Other;
    int completedLoops = 0;
    float duration = 0;
    float inverseDuration = 0;
    float elapsed = 0;  // in the current loop
    void* object = nullptr;  // what read and write act on; alive while the target is
    WriteFn write = nullptr;
    std::weak_ptr<const void> life;
    TweenValue from, to;
    TweenExtras* extra = nullptr;

    bool TargetLost() const { return hasTarget && life.expired(); }
    void UpdateFast() {
        fast = alive && playing && started && !nested && extra->delay <= 0 && kind == TweenKind::Value;
    }
};

static_assert(sizeof(TweenSlot) == 96, "the walk streams slots: keep them small");

}  // namespace mirel
