#pragma once
#include "engine/core/Object.h"

#include <functional>
#include <vector>

namespace mirel {

class CanvasGroup;
class GameObject;
class RectTransform;
class ScrollRect;
class LittleItem;
struct GameBigTypeDataBase;

// The item list of one category: a horizontal scroll view in the dress panel's bottom bar whose
// "Viewport/Content" holds the category's item cells. Bound to a pooled copy of
// "Corvel/Prefabs/Items/LittleTypeContent"; registered in GameManager::dic_LittleEquipTypeContent.
class LittleTypeContent : public Object {
public:
    static constexpr const char* kTemplate = "Corvel/Prefabs/Items/LittleTypeContent";
    static constexpr float kShownY = 120, kHiddenY = -130, kSlideTime = 0.2f;
    static constexpr float kPadding = 22, kSpacing = 14;

    LittleTypeContent(GameObject* node, GameBigTypeDataBase* record);

    RectTransform* rect = nullptr;
    RectTransform* parentRect = nullptr;  // the bottom bar, which every list shares
    GameBigTypeDataBase* record = nullptr;
    CanvasGroup* _canvasGroup = nullptr;
    GameObject* content = nullptr;

    // Scrolls back to the start.
    void ResetScrollRect();
    void AddCell(LittleItem* cell);
    // Lines the item cells up from the left once they are all made (hidden cells take no room).
    void ArrangeCells();
    // A list shown for the first time reads its cells' icons.
    void SetShown(bool shown);
    bool shown() const;

    // Slides the bottom bar out and back in, swapping lists while it is away: callBack runs as
    // the bar starts back. A call while an earlier slide runs restarts the slide from where the
    // bar is and keeps the earlier swap, so after quick taps only the last one's list shows.
    void SwitchToHide(std::function<void()> callBack);

private:
    Ref<GameObject> node_;
    ScrollRect* scroll_ = nullptr;
    std::vector<Ref<LittleItem>> cells_;

    // The swaps waiting for the bar to come back, and the bar they wait on.
    static std::vector<std::function<void()>>& PendingSwaps();
    static Ref<GameObject>& PendingBar();
};

}  // namespace mirel
