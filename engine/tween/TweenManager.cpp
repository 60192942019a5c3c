/*
 * Plays tweens by walking a list of slot pointers once a frame: a slot waits out its delay, reads
 * its start value, then has eased values written to its object until its loops run out. Children
 * of a sequence are skipped by that walk and shown by their sequence at a time on its timeline,
 * forward or backward. Ending a tween marks its slot and queues it; Compact recycles it later, and
 * holds off while depth_ shows a walk or callback running. Recycling changes the slot's
 * generation, so old handles stop resolving. While quiet_ is raised, callbacks are muted.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace mirel {
namespace {

// Fixed steps of 1/60 s add up to a duration only within float rounding; without the slack a
// one-second tween would finish a frame late.
constexpr float kEpsilon = 1e-5f;

// Calls the anchored position setter directly and sends other properties through the slot's
// function pointer. Weighting both ends, rather than adding a difference, lands exactly on the end
// value: from 0 to 120 at e = 0.25 gives 0 * 0.75 + 120 * 0.25 = 30.
[[gnu::always_inline]] inline void Apply(TweenSlot& s, float e) {
    if (s.property == TweenProperty::AnchoredPosition) {
        const float k = 1 - e;
        static_cast<RectTransform*>(s.object)->setAnchoredPosition(
            {s.from.v[0] * k + s.to.v[0] * e, s.from.v[1] * k + s.to.v[1] * e});
    } else {
        s.write(s.object, TweenValue::Lerp(s.from, s.to, e));
    }
}

float Hop(float x) {
    float u = x - std::floor(x);
    return 4 * u * (1 - u);
}

}  // namespace

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

// The scene is made first so that it outlives the manager.
TweenManager::TweenManager() { Scene::Active(); }

Tween TweenManager::Create(TweenKind kind, float duration) {
    uint32_t i;
    if (!free_.empty()) {
        i = free_.back();
        free_.pop_back();
    } else {
        // True when the last chunk is full, as at slot 256, which opens chunk 1 at offset 0.
        // Growing the outer vectors moves the chunk pointers but not the slots, so TweenSlot
        // pointers stay valid.
        if ((slotCount_ & (kChunkSize - 1)) == 0) {
            chunks_.push_back(std::make_unique<TweenSlot[]>(kChunkSize));
            extraChunks_.push_back(std::make_unique<TweenExtras[]>(kChunkSize));
        }
        i = slotCount_++;
        // Slot and extras are paired here once; Recycle keeps both the pointer and the index when
        // it resets them.
        At(i).extra = &extraChunks_[i >> kChunkBits][i & (kChunkSize - 1)];
        At(i).extra->index = i;
    }
    TweenSlot& s = At(i);
    s.alive = true;
    s.kind = kind;
    // A sequence runs linearly by default, so its timeline does not bend the eases of its
    // children.
    s.ease = kind == TweenKind::Sequence ? Ease::Linear : kDefaultEase;
    s.duration = std::max(0.0f, duration);
    s.extra->createdFrame = static_cast<uint32_t>(Time::frameCount());
    active_.push_back(&s);
    if (!registered_) {
        Scene::Active().AddSystem(this);
        registered_ = true;
    }
    return Tween(i, s.extra->generation);
}

// Also finds a tween that has ended but is not yet recycled, because its generation still matches;
// Get adds the test for alive. The index is checked before At, which does no range check.
TweenSlot* TweenManager::Resolve(const Tween& t) {
    if (t.generation_ == 0 || t.index_ >= slotCount_) return nullptr;
    TweenSlot& s = At(t.index_);
    return s.extra->generation == t.generation_ ? &s : nullptr;
}

TweenSlot* TweenManager::Get(const Tween& t) {
    TweenSlot* s = Resolve(t);
    return s && s->alive ? s : nullptr;
}

const TweenSlot* TweenManager::Get(const Tween& t) const { return const_cast<TweenManager*>(this)->Get(t); }

// A failing callback is reported with its node and the frame goes on, as a failing behaviour
// is: button actions, timers and toasts all run here.
void TweenManager::Fire(const TweenSlot& s, std::function<void()>& callback) {
    // The raised depth_ keeps Compact from recycling the slot, and with it the std::function being
    // run, when the callback kills its own tween or clears the scene.
    if (!callback || quiet_ > 0) return;
    ++depth_;
    try {
        callback();
    } catch (const std::exception& e) {
        // A child without a target of its own is reported under the sequence being shown. The
        // casts below read the target, so its life has to be checked first.
        const TweenSlot* named = s.hasTarget ? &s : sequence_;
        const Object* target = named && !named->life.expired() ? named->extra->target : nullptr;
        const GameObject* node = dynamic_cast<const GameObject*>(target);
        if (auto* c = dynamic_cast<const Component*>(target)) node = c->gameObject();
        if (node) Log::Errorf("Tween callback on '{}' failed: {}", node->Path(), e.what());
        else Log::Errorf("Tween callback failed: {}", e.what());
    }
    --depth_;
}

void TweenManager::OnFrame() {
    // Indexed by the slot's unscaled flag: false picks scaled time, true picks real time.
    const float steps[2] = {Time::deltaTime(), Time::unscaledDeltaTime()};
    const uint32_t frame = static_cast<uint32_t>(Time::frameCount());
    ++depth_;
    // Tweens made during the walk are appended and wait for the next frame.
    const size_t count = active_.size();
    // Walks by index because a callback may create tweens and reallocate active_; the slots
    // themselves stay where they are.
    for (size_t i = 0; i < count; ++i) {
        TweenSlot& s = *active_[i];
        const float step = steps[s.unscaled];
        // The common case inline: a started value tween in the middle of a loop.
        if (s.fast && !s.TargetLost() && s.elapsed + step < s.duration - kEpsilon) {
            s.elapsed += step;
            float p = s.elapsed * s.inverseDuration;
            if (s.loopType == LoopType::Yoyo && (s.completedLoops & 1)) p = 1 - p;
            Apply(s, EvaluateEase(s.ease, p));
            if (s.hasOnUpdate && s.alive) Fire(s, s.extra->onUpdate);
            continue;
        }
        // Nested tweens stay in active_ until the next compaction, so they must be skipped here or
        // they would advance both by themselves and through their sequence.
        if (!s.alive || !s.playing || s.nested || s.extra->createdFrame == frame) continue;
        Step(s, step);
    }
    --depth_;
    // Has to follow the decrement, as Compact does nothing while depth_ is above 0.
    Compact();
}

void TweenManager::Step(TweenSlot& s, float dt) {
    if (s.TargetLost()) return Release(s);
    if (s.extra->delay > 0) {
        s.extra->delay -= dt;
        if (s.extra->delay > kEpsilon) return;
        // Time left over from the delay goes into the first step: a delay of 0.010 with a step of
        // 0.016 leaves 0.006 to play.
        dt = std::max(0.0f, -s.extra->delay);
        // Must be cleared before Start, whose UpdateFast refuses the short path to a slot with a
        // delay left.
        s.extra->delay = 0;
    }
    // Starting after the delay means the start value is the one the object has when it begins to
    // move, not when the tween was made.
    if (!s.started) Start(s);
    s.elapsed += dt;
    if (s.elapsed >= s.duration - kEpsilon) return FinishLoops(s);
    Render(s, s.completedLoops, s.elapsed);
    if (s.hasOnUpdate && s.alive) Fire(s, s.extra->onUpdate);
}

// The slow path: the current loop has run out, maybe more than one in a long frame.
void TweenManager::FinishLoops(TweenSlot& s) {
    // Takes the loops off one at a time, showing the end of each. With a duration of 0.5, four
    // loops and 1.2 elapsed, loops 0 and 1 are finished and loop 2 is shown at 0.2.
    for (;;) {
        const bool last = !s.endless && s.completedLoops + 1 >= s.extra->loops;
        Render(s, s.completedLoops, s.duration);
        // A setter or callback may kill the tween, so alive is tested again after each call that
        // can run one.
        if (!s.alive) return;
        if (last) {
            s.completed = true;
            s.completedLoops = s.extra->loops;
            if (s.hasOnUpdate) Fire(s, s.extra->onUpdate);
            if (!s.alive) return;
            if (s.hasOnStepComplete) Fire(s, s.extra->onStepComplete);
            if (!s.alive) return;
            // Released before OnComplete, so its handles already read as inactive inside the
            // callback. The callback itself survives in the extras until the slot is recycled.
            Release(s);
            if (s.hasOnComplete) Fire(s, s.extra->onComplete);
            return;
        }
        ++s.completedLoops;
        // May leave a tiny negative value when the loop ended within kEpsilon of its duration; the
        // final Render clamps it to 0.
        s.elapsed -= s.duration;
        if (s.hasOnStepComplete) Fire(s, s.extra->onStepComplete);
        if (!s.alive) return;
        if (s.kind == TweenKind::Sequence && s.loopType == LoopType::Restart) Rewind(s);
        // An endless tween of no length ticks once a frame instead of spinning here.
        if (s.duration <= kEpsilon) s.elapsed = 0;
        // A tween of no length leaves after one loop even when finite loops remain: three such
        // loops take three frames.
        if (s.elapsed < s.duration - kEpsilon || s.duration <= kEpsilon) break;
    }
    Render(s, s.completedLoops, std::max(0.0f, s.elapsed));
    if (s.hasOnUpdate && s.alive) Fire(s, s.extra->onUpdate);
}

void TweenManager::Start(TweenSlot& s) {
    s.started = true;
    s.inverseDuration = s.duration > 0 ? 1 / s.duration : 0;
    // Comes after started is set, since the short path requires it.
    s.UpdateFast();
    switch (s.kind) {
        case TweenKind::Value:
        case TweenKind::Jump:
            // Without a reader, from keeps whatever the slot was given.
            if (s.extra->read) s.extra->read(s.object, s.from);
            // Brings the turn into -180 to 180 degrees. From 350 to 10 the difference of -340
            // becomes 20, so the tween runs to 370 rather than back through 180.
            if (s.extra->shortestAngle) s.to.v[0] = s.from.v[0] + std::remainder(s.to.v[0] - s.from.v[0], 360.0f);
            break;
        case TweenKind::Path: {
            TweenValue start;
            if (s.extra->read) s.extra->read(s.object, start);
            // The path begins at the position read just now, followed by the given points.
            s.extra->path.Build(start.As<Vector3>(), s.extra->pathPoints, s.extra->pathResolution);
            break;
        }
        case TweenKind::Sequence:
        case TweenKind::Empty: break;
    }
}

void TweenManager::Render(TweenSlot& s, int loop, float inLoop) {
    // A tween of no length counts as being at its end, which also avoids dividing by zero.
    float p = s.duration > 0 ? inLoop / s.duration : 1;
    // Mirrored before easing, so the way back retraces the same curve in reverse.
    if (s.loopType == LoopType::Yoyo && (loop & 1)) p = 1 - p;
    const float e = EvaluateEase(s.ease, p);
    switch (s.kind) {
        case TweenKind::Value: Apply(s, e); break;
        case TweenKind::Jump: {
            TweenValue v = TweenValue::Lerp(s.from, s.to, e);
            v.v[1] += s.extra->jumpPower * Hop(e * static_cast<float>(s.extra->jumps));
            s.write(s.object, v);
            break;
        }
        case TweenKind::Path: s.write(s.object, TweenValue::From(s.extra->path.Evaluate(e))); break;
        // The eased fraction is turned back into seconds, so an ease on a sequence warps the time
        // its children see.
        case TweenKind::Sequence: GotoSequence(s, e * s.duration); break;
        case TweenKind::Empty: break;
    }
}

// Shows the sequence at `time` on its timeline. Children are visited in timeline order when
// moving forward and in reverse when moving back, so the earliest child has the last word on a
// property that several share. Children not reached yet are left alone: they read their start
// value when they first play. Callbacks fire only while the timeline moves forward.
void TweenManager::GotoSequence(TweenSlot& s, float time) {
    // Saved because a nested sequence calls this again, and the outer one must be named again
    // afterwards.
    const TweenSlot* outer = sequence_;
    if (s.hasTarget) sequence_ = &s;
    const bool forward = time >= s.extra->sequenceTime;
    s.extra->sequenceTime = time;
    if (!forward) ++quiet_;
    // The count stays valid during callbacks, since Insert refuses a sequence that has started.
    const size_t n = s.extra->children.size();
    for (size_t k = 0; k < n && s.alive; ++k) {
        const SequenceChild& child = s.extra->children[forward ? k : n - 1 - k];
        TweenSlot* c = Get(child.tween);
        if (!c) continue;
        if (forward ? time < child.start - kEpsilon : !c->started) continue;
        // A child that was passed is shown at its end: starting at 0.5 and lasting 1, it gets 1
        // when the timeline stands at 2.
        const float ct = std::clamp(time - child.start, 0.0f, child.duration);
        if (forward) {
            if (c->completed) continue;
            // An unchanged child is skipped except at its end. A child of no length has the same
            // position before and after its start, so without that exception it would not fire
            // again after playing backward.
            if (c->started && ct == c->extra->lastPosition && ct < child.duration - kEpsilon) continue;
        } else {
            // Played back past its start: it fires again on the next forward pass.
            if (time < child.start - kEpsilon) c->completed = false;
            if (ct == c->extra->lastPosition) continue;
        }
        GotoChild(*c, ct, child.duration, forward);
    }
    if (!forward) --quiet_;
    sequence_ = outer;
}

void TweenManager::GotoChild(TweenSlot& c, float time, float full, bool forward) {
    if (c.TargetLost()) return Release(c);
    if (!c.started) Start(c);
    c.extra->lastPosition = time;
    // `full` spans the child's loops together, while c.duration is one loop.
    const bool atEnd = time >= full - kEpsilon;
    const int loops = std::max(1, c.extra->loops);
    int loop = loops - 1;
    float inLoop = c.duration;
    if (!atEnd && c.duration > 0) {
        // With loops of 0.3 and a time of 0.7, this picks loop 2 at 0.1 into it. The cap guards
        // against rounding up past the last loop.
        loop = std::min(static_cast<int>(time / c.duration), loops - 1);
        inLoop = time - static_cast<float>(loop) * c.duration;
    }
    if (!forward) {
        c.completedLoops = loop;
        c.completed = c.completed && atEnd;
        Render(c, loop, inLoop);
        return;
    }
    // Catches up on loops passed since the last visit, so a long frame still shows their ends and
    // fires their step callbacks.
    while (c.completedLoops < loop) {
        Render(c, c.completedLoops, c.duration);
        if (!c.alive) return;
        ++c.completedLoops;
        Fire(c, c.extra->onStepComplete);
        if (!c.alive) return;
        if (c.kind == TweenKind::Sequence && c.loopType == LoopType::Restart) Rewind(c);
    }
    Render(c, loop, inLoop);
    if (!c.alive) return;
    Fire(c, c.extra->onUpdate);
    // The completed flag makes the end fire once per pass. The child stays alive, because a yoyo
    // or restart of its sequence may play it again.
    if (atEnd && !c.completed && c.alive) {
        c.completed = true;
        Fire(c, c.extra->onStepComplete);
        if (c.alive) Fire(c, c.extra->onComplete);
    }
}

// Back to the start of the timeline for a restarted loop: every child shows its start again and
// will fire its callbacks anew.
void TweenManager::Rewind(TweenSlot& s) {
    ++quiet_;
    // Runs in reverse so that the earliest child writes last and its start value wins on a shared
    // property.
    for (size_t k = s.extra->children.size(); k-- > 0;) {
        TweenSlot* c = Get(s.extra->children[k].tween);
        if (!c || !c->started) continue;
        if (c->kind == TweenKind::Sequence) Rewind(*c);
        else Render(*c, 0, 0);
        c->completed = false;
        c->completedLoops = 0;
        c->extra->lastPosition = -1;
    }
    // Without this the next, smaller time would count as moving backward, and the new loop would
    // play muted.
    s.extra->sequenceTime = 0;
    --quiet_;
}

void TweenManager::Kill(const Tween& tween, bool complete) {
    TweenSlot* s = Get(tween);
    if (!s) return;
    if (s->nested) {
        // The sequence goes on without it; jumping one child to its end would break the timeline.
        Release(*s);
        return;
    }
    End(*s, complete);
}

void TweenManager::End(TweenSlot& s, bool complete) {
    if (complete && !s.TargetLost()) Complete(s);
    else Release(s);
}

// Jumps to the end of the last loop (of the current one when endless) and fires OnComplete; the
// callbacks inside a sequence are skipped, as the moment they mark has been jumped over.
void TweenManager::Complete(TweenSlot& s) {
    // Start values are needed even for a jump to the end: a yoyo tween of two loops ends on loop 1
    // mirrored, which is its start value.
    if (!s.started) Start(s);
    const int last = s.endless ? s.completedLoops : s.extra->loops - 1;
    ++quiet_;
    Render(s, last, s.duration);
    --quiet_;
    if (!s.alive) return;
    s.completed = true;
    Release(s);
    if (s.hasOnComplete) Fire(s, s.extra->onComplete);
}

void TweenManager::Release(TweenSlot& s) {
    // Keeps a slot from being queued twice, which would put its index on the free list twice and
    // hand one slot to two tweens.
    if (!s.alive) return;
    s.alive = false;
    s.fast = false;
    dirty_ = true;
    released_.push_back(&s);
    for (const SequenceChild& child : s.extra->children)
        if (TweenSlot* c = Get(child.tween)) Release(*c);
}

void TweenManager::Recycle(TweenSlot& s) {
    // Skips 0 when the counter wraps, as 0 marks an empty handle.
    const uint32_t generation = s.extra->generation + 1 == 0 ? 1 : s.extra->generation + 1;
    TweenExtras* extra = s.extra;
    const uint32_t index = extra->index;
    s = TweenSlot{};
    s.extra = extra;
    // Keeps the buffers of the vectors and strings for the next tween in this slot.
    std::vector<SequenceChild> children = std::move(extra->children);
    std::vector<Vector3> pathPoints = std::move(extra->pathPoints);
    std::string stringId = std::move(extra->stringId);
    CatmullRomPath path = std::move(extra->path);
    children.clear();
    pathPoints.clear();
    stringId.clear();
    *extra = TweenExtras{};
    extra->index = index;
    extra->generation = generation;
    extra->children = std::move(children);
    extra->pathPoints = std::move(pathPoints);
    extra->stringId = std::move(stringId);
    extra->path = std::move(path);
    free_.push_back(index);
}

void TweenManager::Compact() {
    // Shrinking active_ during a walk would leave the walk's saved count past the end of the list.
    if (depth_ > 0 || !dirty_) return;
    dirty_ = false;
    std::erase_if(active_, [](const TweenSlot* s) { return !s->alive || s->nested; });
    for (TweenSlot* s : released_) Recycle(*s);
    released_.clear();
}

void TweenManager::Insert(const Tween& sequence, float at, const Tween& child) {
    TweenSlot* s = Get(sequence);
    TweenSlot* c = Get(child);
    if (!s || !c) return;
    if (s->kind != TweenKind::Sequence) return Log::Warning("Tween: only a sequence takes other tweens");
    // The parent's entry copies a child's length, so a nested sequence must not grow afterwards.
    if (s->started || s->nested)
        return Log::Warning("Tween: a sequence is fixed once it has started or joined another sequence");
    if (c == s || c->nested || c->started)
        return Log::Warning("Tween: a tween joins one sequence only, and only before it has started");
    if (c->endless) {
        Log::Warning("Tween: an endless tween inside a sequence plays once");
        c->endless = false;
        c->extra->loops = 1;
    }
    c->nested = true;
    dirty_ = true;
    at = std::max(0.0f, at);
    // Delay and loops become timeline times: at 1 with a delay of 0.5 and three loops of 2, the
    // child starts at 1.5 and lasts 6, ending at 7.5.
    SequenceChild entry{at + c->extra->delay, c->duration * static_cast<float>(c->extra->loops), child};
    c->extra->delay = 0;
    // upper_bound places the child after those with the same start, so equal starts keep the order
    // of insertion.
    auto pos = std::upper_bound(s->extra->children.begin(), s->extra->children.end(), entry.start,
                                [](float start, const SequenceChild& e) { return start < e.start; });
    s->extra->children.insert(pos, entry);
    s->extra->lastInsertTime = at;
    s->duration = std::max(s->duration, entry.start + entry.duration);
}

template <typename Match>
int TweenManager::KillWhere(const Match& match, bool complete) {
    int killed = 0;
    ++depth_;
    // Only the tweens that exist now: OnComplete handlers may start new ones.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenSlot& s = *active_[i];
        // Tested at each step because an OnComplete run by an earlier End may have killed this
        // tween too.
        if (!s.alive || s.nested || !match(s)) continue;
        End(s, complete);
        ++killed;
    }
    --depth_;
    return killed;
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    // Tweens without a target hold null, so a null argument would otherwise match them.
    if (!target) return 0;
    // The life check matters because a new object may occupy the address of a freed one.
    return KillWhere([target](const TweenSlot& s) { return s.extra->target == target && !s.TargetLost(); }, complete);
}

int TweenManager::KillId(int id, bool complete) {
    // intId is 0 by default, so the flag separates an id of 0 from no id.
    return KillWhere([id](const TweenSlot& s) { return s.extra->hasIntId && s.extra->intId == id; }, complete);
}

int TweenManager::KillId(std::string_view id, bool complete) {
    return KillWhere([id](const TweenSlot& s) { return !s.extra->stringId.empty() && s.extra->stringId == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenSlot&) { return true; }, complete);
}

// Ended slots can linger in active_ until compaction, hence the alive test.
bool TweenManager::IsTweening(const Object* target) const {
    return target && std::any_of(active_.begin(), active_.end(), [&](const TweenSlot* p) {
        const TweenSlot& s = *p;
        return s.alive && !s.nested && s.extra->target == target && !s.TargetLost();
    });
}

bool TweenManager::IsTweening(int id) const {
    return std::any_of(active_.begin(), active_.end(), [&](const TweenSlot* p) {
        const TweenSlot& s = *p;
        return s.alive && !s.nested && s.extra->hasIntId && s.extra->intId == id;
    });
}

bool TweenManager::IsTweening(std::string_view id) const {
    return std::any_of(active_.begin(), active_.end(), [&](const TweenSlot* p) {
        const TweenSlot& s = *p;
        return s.alive && !s.nested && !s.extra->stringId.empty() && s.extra->stringId == id;
    });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(active_.begin(), active_.end(), [&](const TweenSlot* p) {
        const TweenSlot& s = *p;
        return s.alive && !s.nested;
    }));
}

void TweenManager::OnSceneCleared() {
    KillAll();
    // Recycles at once, unless the scene is cleared from a callback; then the compaction at the
    // end of a frame's walk does it.
    Compact();
}

}  // namespace mirel
