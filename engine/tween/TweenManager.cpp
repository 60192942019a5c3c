#include "engine/tween/TweenManager.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace mirel {
namespace {

// Fixed steps of 1/60 s add up to a duration only within float rounding; without the slack a
// one-second tween would finish a frame late.
constexpr float kEpsilon = 1e-5f;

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
        if ((slotCount_ & (kChunkSize - 1)) == 0) chunks_.push_back(std::make_unique<TweenSlot[]>(kChunkSize));
        i = slotCount_++;
        At(i).index = i;
    }
    TweenSlot& s = At(i);
    s.alive = true;
    s.kind = kind;
    s.ease = kind == TweenKind::Sequence ? Ease::Linear : kDefaultEase;
    s.duration = std::max(0.0f, duration);
    s.createdFrame = Time::frameCount();
    active_.push_back(i);
    if (!registered_) {
        Scene::Active().AddSystem(this);
        registered_ = true;
    }
    return Tween(i, s.generation);
}

TweenSlot* TweenManager::Resolve(const Tween& t) {
    if (t.generation_ == 0 || t.index_ >= slotCount_) return nullptr;
    TweenSlot& s = At(t.index_);
    return s.generation == t.generation_ ? &s : nullptr;
}

TweenSlot* TweenManager::Get(const Tween& t) {
    TweenSlot* s = Resolve(t);
    return s && s->alive ? s : nullptr;
}

const TweenSlot* TweenManager::Get(const Tween& t) const { return const_cast<TweenManager*>(this)->Get(t); }

void TweenManager::Fire(std::function<void()>& callback) {
    if (!callback || quiet_ > 0) return;
    ++depth_;
    callback();
    --depth_;
}

void TweenManager::OnFrame() {
    const float dt = Time::deltaTime(), unscaledDt = Time::unscaledDeltaTime();
    const int64_t frame = Time::frameCount();
    ++depth_;
    // Tweens made during the walk are appended and wait for the next frame.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenSlot& s = At(active_[i]);
        if (!s.alive || !s.playing || s.nested || s.createdFrame == frame) continue;
        Step(s, s.unscaled ? unscaledDt : dt);
    }
    --depth_;
    Compact();
}

void TweenManager::Step(TweenSlot& s, float dt) {
    if (s.TargetLost()) return Release(s);
    if (s.delay > 0) {
        s.delay -= dt;
        if (s.delay > kEpsilon) return;
        dt = std::max(0.0f, -s.delay);
        s.delay = 0;
    }
    if (!s.started) Start(s);
    s.elapsed += dt;
    if (s.elapsed >= s.duration - kEpsilon) return FinishLoops(s);
    Render(s, s.completedLoops, s.elapsed);
    if (s.alive) Fire(s.onUpdate);
}

// The slow path: the current loop has run out, maybe more than one in a long frame.
void TweenManager::FinishLoops(TweenSlot& s) {
    for (;;) {
        const bool last = s.loops >= 0 && s.completedLoops + 1 >= s.loops;
        Render(s, s.completedLoops, s.duration);
        if (!s.alive) return;
        if (last) {
            s.completed = true;
            s.completedLoops = s.loops;
            Fire(s.onUpdate);
            if (!s.alive) return;
            Fire(s.onStepComplete);
            if (!s.alive) return;
            Release(s);
            Fire(s.onComplete);
            return;
        }
        ++s.completedLoops;
        s.elapsed -= s.duration;
        Fire(s.onStepComplete);
        if (!s.alive) return;
        if (s.kind == TweenKind::Sequence && s.loopType == LoopType::Restart) Rewind(s);
        // An endless tween of no length ticks once a frame instead of spinning here.
        if (s.duration <= kEpsilon) s.elapsed = 0;
        if (s.elapsed < s.duration - kEpsilon || s.duration <= kEpsilon) break;
    }
    Render(s, s.completedLoops, std::max(0.0f, s.elapsed));
    if (s.alive) Fire(s.onUpdate);
}

void TweenManager::Start(TweenSlot& s) {
    s.started = true;
    switch (s.kind) {
        case TweenKind::Value:
        case TweenKind::Jump:
            if (s.read) s.read(s.object, s.from);
            if (s.shortestAngle) s.to.v[0] = s.from.v[0] + std::remainder(s.to.v[0] - s.from.v[0], 360.0f);
            break;
        case TweenKind::Path: {
            TweenValue start;
            if (s.read) s.read(s.object, start);
            s.path.Build(start.As<Vector3>(), s.pathPoints, s.pathResolution);
            break;
        }
        case TweenKind::Sequence:
        case TweenKind::Empty: break;
    }
}

void TweenManager::Render(TweenSlot& s, int loop, float inLoop) {
    float p = s.duration > 0 ? inLoop / s.duration : 1;
    if (s.loopType == LoopType::Yoyo && (loop & 1)) p = 1 - p;
    const float e = EvaluateEase(s.ease, p);
    switch (s.kind) {
        case TweenKind::Value: s.write(s.object, TweenValue::Lerp(s.from, s.to, e)); break;
        case TweenKind::Jump: {
            TweenValue v = TweenValue::Lerp(s.from, s.to, e);
            v.v[1] += s.jumpPower * Hop(e * static_cast<float>(s.jumps));
            s.write(s.object, v);
            break;
        }
        case TweenKind::Path: s.write(s.object, TweenValue::From(s.path.Evaluate(e))); break;
        case TweenKind::Sequence: GotoSequence(s, e * s.duration); break;
        case TweenKind::Empty: break;
    }
}

// Shows the sequence at `time` on its timeline. Children are visited in timeline order when
// moving forward and in reverse when moving back, so the earliest child has the last word on a
// property that several share. Children not reached yet are left alone: they read their start
// value when they first play. Callbacks fire only while the timeline moves forward.
void TweenManager::GotoSequence(TweenSlot& s, float time) {
    const bool forward = time >= s.sequenceTime;
    s.sequenceTime = time;
    if (!forward) ++quiet_;
    const size_t n = s.children.size();
    for (size_t k = 0; k < n && s.alive; ++k) {
        const SequenceChild& child = s.children[forward ? k : n - 1 - k];
        TweenSlot* c = Get(child.tween);
        if (!c) continue;
        if (forward ? time < child.start - kEpsilon : !c->started) continue;
        const float ct = std::clamp(time - child.start, 0.0f, child.duration);
        if (forward) {
            if (c->completed) continue;
            if (c->started && ct == c->lastPosition && ct < child.duration - kEpsilon) continue;
        } else {
            // Played back past its start: it fires again on the next forward pass.
            if (time < child.start - kEpsilon) c->completed = false;
            if (ct == c->lastPosition) continue;
        }
        GotoChild(*c, ct, child.duration, forward);
    }
    if (!forward) --quiet_;
}

void TweenManager::GotoChild(TweenSlot& c, float time, float full, bool forward) {
    if (c.TargetLost()) return Release(c);
    if (!c.started) Start(c);
    c.lastPosition = time;
    const bool atEnd = time >= full - kEpsilon;
    const int loops = std::max(1, c.loops);
    int loop = loops - 1;
    float inLoop = c.duration;
    if (!atEnd && c.duration > 0) {
        loop = std::min(static_cast<int>(time / c.duration), loops - 1);
        inLoop = time - static_cast<float>(loop) * c.duration;
    }
    if (!forward) {
        c.completedLoops = loop;
        c.completed = c.completed && atEnd;
        Render(c, loop, inLoop);
        return;
    }
    while (c.completedLoops < loop) {
        Render(c, c.completedLoops, c.duration);
        if (!c.alive) return;
        ++c.completedLoops;
        Fire(c.onStepComplete);
        if (!c.alive) return;
        if (c.kind == TweenKind::Sequence && c.loopType == LoopType::Restart) Rewind(c);
    }
    Render(c, loop, inLoop);
    if (!c.alive) return;
    Fire(c.onUpdate);
    if (atEnd && !c.completed && c.alive) {
        c.completed = true;
        Fire(c.onStepComplete);
        if (c.alive) Fire(c.onComplete);
    }
}

// Back to the start of the timeline for a restarted loop: every child shows its start again and
// will fire its callbacks anew.
void TweenManager::Rewind(TweenSlot& s) {
    ++quiet_;
    for (size_t k = s.children.size(); k-- > 0;) {
        TweenSlot* c = Get(s.children[k].tween);
        if (!c || !c->started) continue;
        if (c->kind == TweenKind::Sequence) Rewind(*c);
        else Render(*c, 0, 0);
        c->completed = false;
        c->completedLoops = 0;
        c->lastPosition = -1;
    }
    s.sequenceTime = 0;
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
    if (!s.started) Start(s);
    const int last = s.loops < 0 ? s.completedLoops : s.loops - 1;
    ++quiet_;
    Render(s, last, s.duration);
    --quiet_;
    if (!s.alive) return;
    s.completed = true;
    Release(s);
    Fire(s.onComplete);
}

void TweenManager::Release(TweenSlot& s) {
    if (!s.alive) return;
    s.alive = false;
    released_.push_back(s.index);
    for (const SequenceChild& child : s.children)
        if (TweenSlot* c = Get(child.tween)) Release(*c);
}

void TweenManager::Recycle(TweenSlot& s) {
    const uint32_t index = s.index;
    const uint32_t generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
    // Keeps the buffers of the vectors and strings for the next tween in this slot.
    std::vector<SequenceChild> children = std::move(s.children);
    std::vector<Vector3> pathPoints = std::move(s.pathPoints);
    std::string stringId = std::move(s.stringId);
    CatmullRomPath path = std::move(s.path);
    children.clear();
    pathPoints.clear();
    stringId.clear();
    s = TweenSlot{};
    s.index = index;
    s.generation = generation;
    s.children = std::move(children);
    s.pathPoints = std::move(pathPoints);
    s.stringId = std::move(stringId);
    s.path = std::move(path);
    free_.push_back(index);
}

void TweenManager::Compact() {
    if (depth_ > 0) return;
    std::erase_if(active_, [this](uint32_t i) {
        const TweenSlot& s = At(i);
        return !s.alive || s.nested;
    });
    for (uint32_t i : released_) Recycle(At(i));
    released_.clear();
}

void TweenManager::Insert(const Tween& sequence, float at, const Tween& child) {
    TweenSlot* s = Get(sequence);
    TweenSlot* c = Get(child);
    if (!s || !c) return;
    if (s->kind != TweenKind::Sequence) return Log::Warning("Tween: only a sequence takes other tweens");
    if (s->started || s->nested)
        return Log::Warning("Tween: a sequence is fixed once it has started or joined another sequence");
    if (c == s || c->nested || c->started)
        return Log::Warning("Tween: a tween joins one sequence only, and only before it has started");
    if (c->loops < 0) {
        Log::Warning("Tween: an endless tween inside a sequence plays once");
        c->loops = 1;
    }
    c->nested = true;
    at = std::max(0.0f, at);
    SequenceChild entry{at + c->delay, c->duration * static_cast<float>(c->loops), child};
    c->delay = 0;
    auto pos = std::upper_bound(s->children.begin(), s->children.end(), entry.start,
                                [](float start, const SequenceChild& e) { return start < e.start; });
    s->children.insert(pos, entry);
    s->lastInsertTime = at;
    s->duration = std::max(s->duration, entry.start + entry.duration);
}

template <typename Match>
int TweenManager::KillWhere(const Match& match, bool complete) {
    int killed = 0;
    ++depth_;
    // Only the tweens that exist now: OnComplete handlers may start new ones.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenSlot& s = At(active_[i]);
        if (!s.alive || s.nested || !match(s)) continue;
        End(s, complete);
        ++killed;
    }
    --depth_;
    return killed;
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    return KillWhere([target](const TweenSlot& s) { return s.target == target && !s.TargetLost(); }, complete);
}

int TweenManager::KillId(int id, bool complete) {
    return KillWhere([id](const TweenSlot& s) { return s.hasIntId && s.intId == id; }, complete);
}

int TweenManager::KillId(std::string_view id, bool complete) {
    return KillWhere([id](const TweenSlot& s) { return !s.stringId.empty() && s.stringId == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenSlot&) { return true; }, complete);
}

bool TweenManager::IsTweening(const Object* target) const {
    return target && std::any_of(active_.begin(), active_.end(), [&](uint32_t i) {
        const TweenSlot& s = At(i);
        return s.alive && !s.nested && s.target == target && !s.TargetLost();
    });
}

bool TweenManager::IsTweening(int id) const {
    return std::any_of(active_.begin(), active_.end(), [&](uint32_t i) {
        const TweenSlot& s = At(i);
        return s.alive && !s.nested && s.hasIntId && s.intId == id;
    });
}

bool TweenManager::IsTweening(std::string_view id) const {
    return std::any_of(active_.begin(), active_.end(), [&](uint32_t i) {
        const TweenSlot& s = At(i);
        return s.alive && !s.nested && !s.stringId.empty() && s.stringId == id;
    });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(active_.begin(), active_.end(), [&](uint32_t i) {
        const TweenSlot& s = At(i);
        return s.alive && !s.nested;
    }));
}

void TweenManager::OnSceneCleared() {
    KillAll();
    Compact();
}

}  // namespace mirel
