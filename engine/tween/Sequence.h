#pragma once
#include "engine/tween/Tween.h"

#include <functional>

namespace mirel {

// A timeline of tweens, itself a tween (loops, ids, callbacks, easing of the whole timeline,
// Linear by default). Children are placed before the sequence first runs; once added they belong
// to it and play only through it. A child's delay shifts its place on the timeline.
class Sequence : public Tween {
public:
    static Sequence Create();
    Sequence() = default;

    Sequence& Append(Tween tween);              // at the current end
    Sequence& Join(Tween tween);                // at the same time as the last one placed
    Sequence& Insert(float at, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    explicit Sequence(Tween tween) : Tween(tween) {}
};

}  // namespace mirel
