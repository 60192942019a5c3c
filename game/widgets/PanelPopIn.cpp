/*
 * Plays a panel body's pop-in as two scale tweens run one after the other.
 */
#include "game/widgets/PanelPopIn.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace mirel {

void PanelPopIn::Play(GameObject* body) {
    if (!body) return;
    RectTransform& rt = body->transform();
    Tweens::Kill(rt);
    // Set at once, so the body starts from nothing whatever scale it had.
    rt.setLocalScale({0, 0, 1});
    Sequence pop = Sequence::Create();
    pop.Append(Tweens::Scale(rt, 1.1f, 0.2f).SetEase(Ease::OutSine));
    pop.Append(Tweens::Scale(rt, 1.0f, 0.1f));
    pop.SetTarget(body);
}

}  // namespace mirel
