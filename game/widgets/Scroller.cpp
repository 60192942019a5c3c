#include "game/widgets/Scroller.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace mirel {

MIREL_COMPONENT(Scroller);

void Scroller::SetPosition(float position) {
    position_ = position;
    if (onValueChanged) onValueChanged(position_);
}

void Scroller::JumpTo(int index) {
    scroll_.Kill();
    target_ = static_cast<float>(index);
    SetPosition(target_);
}

void Scroller::ScrollTo(int index, float duration, Ease ease) {
    if (totalCount <= 0) return;
    // From where the running scroll was heading, so quick steps add up instead of cutting
    // corners.
    const float from = scroll_.IsActive() ? target_ : position_;
    const float count = static_cast<float>(totalCount);
    float delta = std::fmod(static_cast<float>(index) - from, count);
    if (delta >= count / 2) delta -= count;
    if (delta < -count / 2) delta += count;
    target_ = std::round(from + delta);
    scroll_.Kill();
    scroll_ = Tweens::To([this] { return position_; }, [this](float p) { SetPosition(p); }, target_, duration)
                  .SetEase(ease)
                  .SetTarget(this);
}

}  // namespace mirel
