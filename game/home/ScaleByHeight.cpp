/*
 * Sets a node's uniform scale from its parent's rectangle on waking and again in every late
 * update, so a parent that changes size is followed without an event.
 */
#include "game/home/ScaleByHeight.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace mirel {

MIREL_COMPONENT(ScaleByHeight);

void ScaleByHeight::Load(TemplateReader& r) {
    fromHeight = r.Float("fromHeight", fromHeight);
    fromScale = r.Float("fromScale", fromScale);
    toHeight = r.Float("toHeight", toHeight);
    toScale = r.Float("toScale", toScale);
    // ScaleFor divides by the difference of the two heights, so equal ones would divide by zero.
    if (toHeight <= fromHeight) r.Fail("toHeight", "must be above fromHeight");
    coverWidth = r.Bool("coverWidth", coverWidth);
}

float ScaleByHeight::ScaleFor(float height) const {
    // With heights 1440 and 1920, a parent 1680 high gives t = 0.5, so scales 1 and 1.2 yield 1.1.
    const float t = std::clamp((height - fromHeight) / (toHeight - fromHeight), 0.0f, 1.0f);
    return fromScale + (toScale - fromScale) * t;
}

float ScaleByHeight::ScaleFor(float parentWidth, float parentHeight, float width) const {
    const float s = ScaleFor(parentHeight);
    // A node 1080 wide in a parent 1440 wide needs at least 1.33. A zero width skips the division.
    return coverWidth && width > 0 ? std::max(s, parentWidth / width) : s;
}

void ScaleByHeight::Apply() {
    GameObject* parent = gameObject()->parent();
    if (!parent) return;
    RectTransform& rt = gameObject()->transform();
    const Rect& frame = parent->transform().rect();
    const float s = ScaleFor(frame.width, frame.height, rt.rect().width);
    if (rt.localScale().x != s) rt.setLocalScale({s, s, 1});
}

}  // namespace mirel
