/*
 * Builds ready-made tweens for transforms, timed calls and custom values. A shortcut picks a pair
 * of read and write functions, has MakeValue create the tween and fill its slot, and sets the node
 * as target, so the tween ends with the node. Nothing is read or moved here: the manager calls the
 * reader when the tween starts and the writer as it plays. Slots are dereferenced without a null
 * check because the tween was created a moment before and is still alive.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"

namespace mirel::Tweens {
namespace {

// The slot stores a plain void*, so these functions may be paired only with an object that was
// passed in as a RectTransform*.
RectTransform& Rt(void* o) { return *static_cast<RectTransform*>(o); }

void ReadPosition(void* o, TweenValue& v) { v = TweenValue::From(Rt(o).position()); }
void WritePosition(void* o, const TweenValue& v) { Rt(o).setPosition(v.As<Vector3>()); }
void ReadLocalPosition(void* o, TweenValue& v) { v = TweenValue::From(Rt(o).localPosition()); }
void WriteLocalPosition(void* o, const TweenValue& v) { Rt(o).setLocalPosition(v.As<Vector3>()); }
void ReadAnchored(void* o, TweenValue& v) { v = TweenValue::From(Rt(o).anchoredPosition()); }
void WriteAnchored(void* o, const TweenValue& v) { Rt(o).setAnchoredPosition(v.As<Vector2>()); }
void ReadAnchoredX(void* o, TweenValue& v) { v = TweenValue::From(Rt(o).anchoredPosition().x); }
// Reads the current position back and changes x alone, so a tween on y can run at the same time
// without being overwritten.
void WriteAnchoredX(void* o, const TweenValue& v) {
    Vector2 p = Rt(o).anchoredPosition();
    p.x = v.v[0];
    Rt(o).setAnchoredPosition(p);
}
// The single coordinate travels in v[0], although it is the y of the position.
void ReadAnchoredY(void* o, TweenValue& v) { v = TweenValue::From(Rt(o).anchoredPosition().y); }
void WriteAnchoredY(void* o, const TweenValue& v) {
    Vector2 p = Rt(o).anchoredPosition();
    p.y = v.v[0];
    Rt(o).setAnchoredPosition(p);
}
void ReadScale(void* o, TweenValue& v) { v = TweenValue::From(Rt(o).localScale()); }
void WriteScale(void* o, const TweenValue& v) { Rt(o).setLocalScale(v.As<Vector3>()); }
void ReadRotation(void* o, TweenValue& v) { v = TweenValue::From(Rt(o).localRotationZ()); }
void WriteRotation(void* o, const TweenValue& v) { Rt(o).setLocalRotationZ(v.v[0]); }

// The node owns the transform, so the node's life is the transform's.
Tween OnTransform(RectTransform& rt, TweenSlot::ReadFn read, TweenSlot::WriteFn write, TweenValue to, float duration,
                  TweenKind kind = TweenKind::Value) {
    Tween t = MakeValue(&rt, read, write, to, duration);
    // The kind is changed before the tween starts, when Start and UpdateFast first depend on it.
    TweenManager::Instance().Get(t)->kind = kind;
    // The target is the node, not the transform, so kills and queries have to name the node to
    // match.
    return t.SetTarget(rt.gameObject());
}

Tween OnPath(RectTransform& rt, TweenSlot::ReadFn read, TweenSlot::WriteFn write, std::vector<Vector3> points,
             float duration, int resolution) {
    // The end value stays empty, as a path is rendered from its points and the position read at
    // the start.
    Tween t = OnTransform(rt, read, write, {}, duration, TweenKind::Path);
    TweenSlot& s = *TweenManager::Instance().Get(t);
    s.extra->pathPoints = std::move(points);
    s.extra->pathResolution = resolution;
    return t;
}

Tween OnJump(Tween t, float power, int jumps) {
    TweenSlot& s = *TweenManager::Instance().Get(t);
    s.extra->jumpPower = power;
    // At least one hop: a count of 0 would multiply the progress to 0 and leave a flat move.
    s.extra->jumps = jumps < 1 ? 1 : jumps;
    return t;
}

}  // namespace

// Leaves from unset for the reader to fill at the start. No target is set either, so the caller
// must set one or keep the object alive for as long as the tween runs.
Tween MakeValue(void* object, TweenSlot::ReadFn read, TweenSlot::WriteFn write, TweenValue to, float duration) {
    TweenManager& m = TweenManager::Instance();
    Tween t = m.Create(TweenKind::Value, duration);
    TweenSlot& s = *m.Get(t);
    s.object = object;
    s.extra->read = read;
    s.write = write;
    s.to = to;
    return t;
}

Tween Move(RectTransform& rt, Vector3 to, float duration) {
    return OnTransform(rt, ReadPosition, WritePosition, TweenValue::From(to), duration);
}

Tween LocalMove(RectTransform& rt, Vector3 to, float duration) {
    return OnTransform(rt, ReadLocalPosition, WriteLocalPosition, TweenValue::From(to), duration);
}

Tween AnchorMove(RectTransform& rt, Vector2 to, float duration) {
    Tween t = OnTransform(rt, ReadAnchored, WriteAnchored, TweenValue::From(to), duration);
    // Sends the writes through the direct branch of Apply, which bypasses WriteAnchored; the two
    // must keep the same effect.
    TweenManager::Instance().Get(t)->property = TweenProperty::AnchoredPosition;
    return t;
}

Tween AnchorMoveX(RectTransform& rt, float x, float duration) {
    return OnTransform(rt, ReadAnchoredX, WriteAnchoredX, TweenValue::From(x), duration);
}

Tween AnchorMoveY(RectTransform& rt, float y, float duration) {
    return OnTransform(rt, ReadAnchoredY, WriteAnchoredY, TweenValue::From(y), duration);
}

Tween Scale(RectTransform& rt, float to, float duration) { return Scale(rt, Vector3{to, to, to}, duration); }

Tween Scale(RectTransform& rt, Vector3 to, float duration) {
    return OnTransform(rt, ReadScale, WriteScale, TweenValue::From(to), duration);
}

Tween RotateZ(RectTransform& rt, float degrees, float duration, RotateMode mode) {
    Tween t = OnTransform(rt, ReadRotation, WriteRotation, TweenValue::From(degrees), duration);
    // Only a flag is stored, because the short way round depends on the angle the node has when
    // the tween starts.
    TweenManager::Instance().Get(t)->extra->shortestAngle = mode == RotateMode::Shortest;
    return t;
}

Tween Jump(RectTransform& rt, Vector3 to, float power, int jumps, float duration) {
    return OnJump(OnTransform(rt, ReadPosition, WritePosition, TweenValue::From(to), duration, TweenKind::Jump), power,
                  jumps);
}

// The property is left at Other, since jumps are written through the slot's write function rather
// than Apply.
Tween AnchorJump(RectTransform& rt, Vector2 to, float power, int jumps, float duration) {
    return OnJump(OnTransform(rt, ReadAnchored, WriteAnchored, TweenValue::From(to), duration, TweenKind::Jump), power,
                  jumps);
}

// The points are taken by value and moved into the extras, so the caller's list need not outlive
// the call.
Tween Path(RectTransform& rt, std::vector<Vector3> points, float duration, int resolution) {
    return OnPath(rt, ReadPosition, WritePosition, std::move(points), duration, resolution);
}

Tween LocalPath(RectTransform& rt, std::vector<Vector3> points, float duration, int resolution) {
    return OnPath(rt, ReadLocalPosition, WriteLocalPosition, std::move(points), duration, resolution);
}

// The wait is the tween's duration, not its delay, and OnComplete makes the call. With 0 seconds
// it still waits for the next frame. No target is set, so freeing a node does not cancel it; use
// the returned handle or an id.
Tween DelayedCall(float seconds, std::function<void()> call, bool unscaled) {
    return TweenManager::Instance().Create(TweenKind::Empty, seconds).SetUnscaled(unscaled).OnComplete(std::move(call));
}

int Kill(const Object& target, bool complete) { return TweenManager::Instance().KillTarget(&target, complete); }

// Passes the node because the shortcuts register it as target; the transform's own address would
// not match them.
int Kill(RectTransform& rt, bool complete) { return TweenManager::Instance().KillTarget(rt.gameObject(), complete); }

// Number and text ids are kept separately, so killing 7 leaves a tween with the id "7" running.
int KillId(int id, bool complete) { return TweenManager::Instance().KillId(id, complete); }

int KillId(std::string_view id, bool complete) { return TweenManager::Instance().KillId(id, complete); }

int KillAll(bool complete) { return TweenManager::Instance().KillAll(complete); }

bool IsTweening(const Object& target) { return TweenManager::Instance().IsTweening(&target); }

}  // namespace mirel::Tweens
