/*
 * Builds a timeline by handing child tweens to the TweenManager at chosen times. Append reads the
 * current duration and Join the last insert time, both kept in the sequence's slot, so the order
 * of calls decides the layout. The chaining calls return the sequence itself, even if its slot is
 * gone.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace mirel {

Sequence Sequence::Create() { return Sequence(TweenManager::Instance().Create(TweenKind::Sequence, 0)); }

Sequence& Sequence::Append(Tween tween) {
    TweenManager& m = TweenManager::Instance();
    if (TweenSlot* s = m.Get(*this)) m.Insert(*this, s->duration, tween);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    TweenManager& m = TweenManager::Instance();
    if (TweenSlot* s = m.Get(*this)) m.Insert(*this, s->extra->lastInsertTime, tween);
    return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
    TweenManager::Instance().Insert(*this, at, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    TweenSlot* s = TweenManager::Instance().Get(*this);
    if (s && !s->started) {
        // The gap counts as the last thing placed. With duration 2 and an interval of 1, the
        // duration becomes 3 and a following Join lands at 2. A sequence that has started is left
        // unchanged.
        s->extra->lastInsertTime = s->duration;
        s->duration += std::max(0.0f, seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    TweenManager& m = TweenManager::Instance();
    if (TweenSlot* s = m.Get(*this)) InsertCallback(s->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    TweenManager& m = TweenManager::Instance();
    TweenSlot* s = m.Get(*this);
    if (!s) return *this;
    // The callback rides on an empty tween of zero duration, as its completion handler.
    Tween call = m.Create(TweenKind::Empty, 0);
    call.OnComplete(std::move(callback));
    // Join keeps pairing with the last tween, not with a callback.
    const float lastInsert = s->extra->lastInsertTime;
    m.Insert(*this, at, call);
    s->extra->lastInsertTime = lastInsert;
    // A refused callback must not fire on its own as a stray timer.
    if (TweenSlot* c = m.Get(call); c && !c->nested) call.Kill();
    return *this;
}

}  // namespace mirel
