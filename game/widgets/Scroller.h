#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace mirel {

// Moves a looping strip. The position counts cells: cell i is in the middle at position i, and
// positions are not wrapped, so a strip that keeps stepping one way keeps moving that way.
class Scroller : public Component {
public:
    int totalCount = 0;  // cells in the loop
    std::function<void(float)> onValueChanged;

    float position() const { return position_; }
    // Where the running scroll ends (the position itself when none runs).
    float target() const { return target_; }
    void JumpTo(int index);
    // The nearest way round to the cell; a half-loop goes backwards.
    void ScrollTo(int index, float duration, Ease ease);

    const char* TypeName() const override { return "Scroller"; }

private:
    void SetPosition(float position);
    float position_ = 0, target_ = 0;
    Tween scroll_;
};

}  // namespace mirel
