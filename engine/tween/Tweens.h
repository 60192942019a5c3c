#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenValue.h"

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace mirel {

enum class RotateMode : unsigned char {
    Shortest,   // turns at most half a turn, whichever way is shorter
    Beyond360,  // turns by the plain difference, full spins included
};

// The shortcuts the game animates with. Each starts a tween at once (OutQuad, one loop) and
// returns its handle. Start values are read when the tween starts, after its delay. Tweens on a
// transform or component die with the node or component.
namespace Tweens {

Tween Move(RectTransform& rt, Vector3 to, float duration);  // world position
Tween LocalMove(RectTransform& rt, Vector3 to, float duration);
Tween AnchorMove(RectTransform& rt, Vector2 to, float duration);
Tween AnchorMoveX(RectTransform& rt, float x, float duration);
Tween AnchorMoveY(RectTransform& rt, float y, float duration);
Tween Scale(RectTransform& rt, float to, float duration);
Tween Scale(RectTransform& rt, Vector3 to, float duration);
Tween RotateZ(RectTransform& rt, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
// Moves to `to` while hopping `jumps` times, each hop `power` high at its top.
Tween Jump(RectTransform& rt, Vector3 to, float power, int jumps, float duration);  // world position
Tween AnchorJump(RectTransform& rt, Vector2 to, float power, int jumps, float duration);
// Along a Catmull-Rom curve from where it stands through every point, at an even speed;
// resolution is the number of straight segments each span is measured in.
Tween Path(RectTransform& rt, std::vector<Vector3> points, float duration, int resolution = 10);  // world
Tween LocalPath(RectTransform& rt, std::vector<Vector3> points, float duration, int resolution = 10);

// Alpha of anything with `float alpha() const` and `void setAlpha(float)` (canvas group, image, text).
template <typename T>
Tween Fade(T& target, float alpha, float duration);
// Colour of anything with `Color color() const` and `void setColor(Color)`.
template <typename T>
Tween Tint(T& target, Color color, float duration);

// A value through a getter and a setter: float, int (rounded), Vector2, Vector3 or Color, as the
// getter returns. Call SetTarget on the result to tie it to the object the setter touches.
template <typename Getter, typename Setter>
Tween To(Getter getter, Setter setter, std::invoke_result_t<Getter&> to, float duration);

// A timer: `call` runs once `seconds` have passed.
Tween DelayedCall(float seconds, std::function<void()> call, bool unscaled = false);

// Each returns how many tweens it ended; complete jumps them to their end and fires OnComplete.
int Kill(const Object& target, bool complete = false);
int Kill(RectTransform& rt, bool complete = false);  // the tweens of its node
int KillId(int id, bool complete = false);
int KillId(std::string_view id, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const Object& target);

// Implementation of the templates.
Tween MakeValue(void* object, TweenSlot::ReadFn read, TweenSlot::WriteFn write, TweenValue to, float duration);

template <typename T>
Tween Fade(T& target, float alpha, float duration) {
    Tween t = MakeValue(
        &target, [](void* o, TweenValue& v) { v = TweenValue::From(static_cast<T*>(o)->alpha()); },
        [](void* o, const TweenValue& v) { static_cast<T*>(o)->setAlpha(v.v[0]); }, TweenValue::From(alpha), duration);
    if constexpr (std::is_base_of_v<Object, T>) t.SetTarget(&target);
    return t;
}

template <typename T>
Tween Tint(T& target, Color color, float duration) {
    Tween t = MakeValue(
        &target, [](void* o, TweenValue& v) { v = TweenValue::From(static_cast<T*>(o)->color()); },
        [](void* o, const TweenValue& v) { static_cast<T*>(o)->setColor(v.As<Color>()); }, TweenValue::From(color),
        duration);
    if constexpr (std::is_base_of_v<Object, T>) t.SetTarget(&target);
    return t;
}

template <typename Getter, typename Setter>
Tween To(Getter getter, Setter setter, std::invoke_result_t<Getter&> to, float duration) {
    using T = std::decay_t<std::invoke_result_t<Getter&>>;
    static_assert(TweenValue::Supports<T>, "Tweens::To animates float, int, Vector2, Vector3 or Color");
    TweenManager& m = TweenManager::Instance();
    Tween t = m.Create(TweenKind::Value, duration);
    TweenSlot& s = *m.Get(t);
    s.extra->getter = [get = std::move(getter)](TweenValue& v) mutable { v = TweenValue::From(static_cast<T>(get())); };
    s.extra->setter = [set = std::move(setter)](const TweenValue& v) mutable { set(v.template As<T>()); };
    s.object = s.extra;
    s.extra->read = &TweenExtras::CallGetter;
    s.write = &TweenExtras::CallSetter;
    s.to = TweenValue::From(static_cast<T>(to));
    return t;
}

}  // namespace Tweens
}  // namespace mirel
