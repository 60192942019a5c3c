/*
 * Gathers the home screen's nodes from its template and runs the endless light tweens. HomePanel
 * finds this component, starts the lights once during set-up and switches the hidden objects as
 * the trophy road opens and the home screen is shown.
 */
#include "game/home/HomeComponent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace mirel {

MIREL_COMPONENT(HomeComponent);

void HomeComponent::Load(TemplateReader& r) {
    rewardRoadButton = r.Get<Button>("rewardRoadButton");
    nextRewardIcon = r.Get<Image>("nextRewardIcon");
    nextRewardText = r.Get<Text>("nextRewardText");
    setButton = r.Get<Button>("setButton");
    // A key without a node gives null, and StartLights then skips that beam.
    auto rect = [&](const char* key) -> RectTransform* {
        GameObject* n = r.Node(key);
        return n ? &n->transform() : nullptr;
    };
    leftL = rect("leftL");
    rightR = rect("rightR");
    middleL = rect("middleL");
    middleR = rect("middleR");
    middleImg = r.Get<Image>("middleImg");
    // Emptied first, so loading again replaces the list instead of adding to it.
    hideObj.clear();
    for (const std::string& path : r.Strings("hideObj")) {
        GameObject* n = gameObject()->Find(path);
        if (!n) r.Fail("hideObj", "no node '" + path + "' below " + gameObject()->name());
        hideObj.push_back(n);
    }
}

void HomeComponent::StartLights() {
    auto swing = [](RectTransform* beam, float degrees, float seconds) {
        if (!beam) return;
        // With -1 the loop never ends, and Yoyo runs every second pass backwards: a beam with 2 s
        // takes 4 s to swing out and return.
        Tweens::RotateZ(*beam, degrees, seconds).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    };
    swing(leftL, -15, 2.0f);
    // The drawn durations let this beam and the next fall out of step with the two fixed at 2 s.
    swing(rightR, 15, Random::Range(1.5f, 2.0f));
    swing(middleL, -5, Random::Range(1.5f, 2.0f));
    swing(middleR, 5, 2.0f);
    if (middleImg) Tweens::Fade(*middleImg, 0.5f, 2.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

void HomeComponent::SetHiddenObjectsShown(bool shown) {
    for (GameObject* o : hideObj)
        if (o) o->SetActive(shown);
}

}  // namespace mirel
