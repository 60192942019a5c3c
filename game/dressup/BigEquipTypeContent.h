#pragma once
#include "engine/core/Object.h"
#include "game/data/BigEquipType.h"

namespace mirel {

class CanvasGroup;
class GameObject;
class RectTransform;
class ScrollRect;

// The category menu of one mode: a vertical scroll view in the dress panel's right column whose
// "Viewport/Content" holds the mode's category cells. Bound to a pooled copy of
// "Corvel/Prefabs/Items/BigTypeContent"; registered in GameManager::dic_BigEquipTypeContent.
class BigEquipTypeContent : public Object {
public:
    static constexpr const char* kTemplate = "Corvel/Prefabs/Items/BigTypeContent";
    // The mode switch button sits in the column below the menu.
    static constexpr float kBottomGap = 162;
    static constexpr float kPadding = 14, kSpacing = 10;

    BigEquipTypeContent(GameObject* node, MenuContent mode);

    RectTransform* rect = nullptr;
    CanvasGroup* _canvasGroup = nullptr;
    GameObject* content = nullptr;
    MenuContent mode;

    // Scrolls back to the top.
    void ResetScrollRect();
    // Stacks the category cells from the top once they are all made; the menu never lays
    // itself out again, so a steady frame does no layout work.
    void ArrangeCells();
    GameObject* node() const { return node_.get(); }

private:
    Ref<GameObject> node_;
    ScrollRect* scroll_ = nullptr;
};

}  // namespace mirel
