#pragma once
#include "game/framework/PanelBase.h"

namespace mirel {

class Animator;
class Image;
class RectTransform;

// The VS screen: the player's and the opponent's avatars face each other while the VS
// animation plays. The animation's own events (AniEvent) swap the home and match panels for
// the dress panel underneath, start the dress-up music and close this screen.
class VSPanel : public PanelBase {
    MIREL_PANEL(VSPanel)
public:
    static constexpr const char* kResourcePath = "Corvel/Prefabs/Panels/VSPanel";

    RectTransform* bgRect = nullptr;
    Animator* bgAnimator = nullptr;
    float animatorSpeed = 0.67f;
    Image* playerHeadImage = nullptr;
    Image* npcHeadImage = nullptr;

    void OnInit() override;
    void Inited() override;
};

}  // namespace mirel
