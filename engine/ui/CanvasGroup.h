#pragma once
#include "engine/core/Component.h"

namespace mirel {

// Alpha, raycast blocking and interactivity for a whole subtree (multiplied down the tree).
class CanvasGroup : public Component {
public:
    CanvasGroup() : Component(false) {}
    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = a < 0 ? 0 : a > 1 ? 1 : a; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }

    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "CanvasGroup"; }

private:
    float alpha_ = 1;
    bool blocksRaycasts_ = true;
    bool interactable_ = true;
    bool ignoreParentGroups_ = false;
};

// Clips the subtree to this node's rectangle (a scroll view's viewport).
class RectMask2D : public Component {
public:
    RectMask2D() : Component(false) {}
    void Load(TemplateReader& reader) override;
    const char* TypeName() const override { return "RectMask2D"; }
};

}  // namespace mirel
