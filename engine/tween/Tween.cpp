/*
 * Implements the Tween handle, which holds no settings itself: calls look up the slot in the
 * TweenManager and write or read there. When the lookup finds no slot, setters do nothing but
 * still return the handle for chaining, and queries return false or 0.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace mirel {
namespace {

TweenSlot* SlotOf(const Tween& t) { return TweenManager::Instance().Get(t); }

}  // namespace

Tween& Tween::SetEase(Ease ease) {
    if (TweenSlot* s = SlotOf(*this)) s->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenSlot* s = SlotOf(*this)) s->extra->delay = std::max(0.0f, seconds);
    return *this;
}

// A negative count means endless, kept as a separate flag while the stored count is raised to 1.
// So -1 gives endless with loops 1, and 0 plays once.
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenSlot* s = SlotOf(*this)) {
        s->endless = loops < 0;
        s->extra->loops = std::max(1, loops);
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::SetId(int id) {
    if (TweenSlot* s = SlotOf(*this)) {
        s->extra->intId = id;
        // The flag tells an id of 0 apart from no id.
        s->extra->hasIntId = true;
    }
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (TweenSlot* s = SlotOf(*this)) s->extra->stringId = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (TweenSlot* s = SlotOf(*this)) {
        s->extra->target = target;
        s->hasTarget = target != nullptr;
        // The weak token does not keep the target alive. An expired token looks the same as an
        // empty one, so hasTarget records whether a target was set at all.
        s->life = target ? target->LifeToken() : std::weak_ptr<const void>();
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (TweenSlot* s = SlotOf(*this)) s->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenSlot* s = SlotOf(*this)) {
        // Must be read before the move below, which may leave the callback empty. The same order
        // holds in the other two callback setters.
        s->hasOnUpdate = static_cast<bool>(callback);
        s->extra->onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (TweenSlot* s = SlotOf(*this)) {
        s->hasOnStepComplete = static_cast<bool>(callback);
        s->extra->onStepComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenSlot* s = SlotOf(*this)) {
        s->hasOnComplete = static_cast<bool>(callback);
        s->extra->onComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::Pause() {
    if (TweenSlot* s = SlotOf(*this)) {
        s->playing = false;
        // Runs after the flag has changed, here and in Play, so that it sees the new state.
        s->UpdateFast();
    }
    return *this;
}

Tween& Tween::Play() {
    if (TweenSlot* s = SlotOf(*this)) {
        s->playing = true;
        s->UpdateFast();
    }
    return *this;
}

void Tween::Kill(bool complete) { TweenManager::Instance().Kill(*this, complete); }

bool Tween::IsActive() const { return SlotOf(*this) != nullptr; }

// A completed tween can still have a slot, so this may be false while IsActive is true.
bool Tween::IsPlaying() const {
    const TweenSlot* s = SlotOf(*this);
    return s && s->playing && !s->completed;
}

float Tween::Duration() const {
    const TweenSlot* s = SlotOf(*this);
    return s ? s->duration : 0;
}

}  // namespace mirel
