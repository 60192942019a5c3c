/*
 * Lays out one category's cells, shows or hides the list through its CanvasGroup, and slides the
 * bar that the lists share. Cells are added first and arranged afterwards, which also loads the
 * icons if the list is already showing. The waiting swaps and their bar are static, so a slide
 * begun by one list also runs the swaps queued by another.
 */
#include "game/dressup/LittleTypeContent.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/GameManager.h"
#include "game/data/GameBigTypeDataBase.h"
#include "game/dressup/LittleItem.h"
#include "game/framework/Helper.h"

namespace mirel {

std::vector<std::function<void()>>& LittleTypeContent::PendingSwaps() {
    static std::vector<std::function<void()>> swaps;
    return swaps;
}

Ref<GameObject>& LittleTypeContent::PendingBar() {
    static Ref<GameObject> bar;
    return bar;
}

LittleTypeContent::LittleTypeContent(GameObject* node, GameBigTypeDataBase* categoryRecord)
    : record(categoryRecord), node_(node) {
    rect = &node->transform();
    parentRect = node->parent() ? &node->parent()->transform() : nullptr;
    _canvasGroup = node->GetComponent<CanvasGroup>();
    content = node->Find("Viewport/Content");
    scroll_ = node->GetComponent<ScrollRect>();
    rect->setAnchors({0, 0}, {1, 1});
    rect->setOffsetMin({0, 0});
    rect->setOffsetMax({0, 0});
    GameManager* gm = GameManager::Instance();
    // No cells exist yet, so this loads no icons even for the current category; ArrangeCells calls
    // SetShown again for that.
    SetShown(record->typeID == gm->CurrentDressBigEquipType);
    gm->dic_LittleEquipTypeContent[record->typeID] = this;
    ResetScrollRect();
}

void LittleTypeContent::SetShown(bool shown) {
    if (_canvasGroup) Helper::SetActive(_canvasGroup, shown);
    if (shown)
        for (const auto& cell : cells_)
            if (cell) cell->LoadIcon();
}

void LittleTypeContent::AddCell(LittleItem* cell) { cells_.emplace_back(cell); }

bool LittleTypeContent::shown() const { return _canvasGroup && _canvasGroup->alpha() > 0 && _canvasGroup->blocksRaycasts(); }

void LittleTypeContent::ResetScrollRect() {
    if (!content) return;
    RectTransform& rt = content->transform();
    // Moving the left edge alone would change the width: the width is put back.
    const float width = rt.rect().width;
    rt.setOffsetMin({0, 0});
    rt.SetSizeWithCurrentAnchors(0, width);
    if (scroll_) scroll_->StopMovement();
}

void LittleTypeContent::ArrangeCells() {
    if (!content) return;
    // With two visible cells 100 wide, they start at 22 and 136 and x ends at 250; the content
    // becomes 250 - 14 + 22 = 258 wide, the last gap giving way to the right padding.
    float x = kPadding;
    for (int i = 0; i < content->childCount(); ++i) {
        GameObject* cell = content->GetChild(i);
        if (!cell->activeSelf()) continue;
        RectTransform& rt = cell->transform();
        rt.setAnchors({0, 0.5f}, {0, 0.5f});
        // With the pivot on the left edge, x is where the cell begins, whatever its width.
        rt.setPivot({0, 0.5f});
        rt.setAnchoredPosition({x, 0});
        x += rt.sizeDelta().x + kSpacing;
    }
    content->transform().SetSizeWithCurrentAnchors(0, x - kSpacing + kPadding);
    ResetScrollRect();
    if (shown()) SetShown(true);
}

void LittleTypeContent::SwitchToHide(std::function<void()> callBack) {
    if (!parentRect) return;
    GameObject* bar = parentRect->gameObject();
    auto& pending = PendingSwaps();
    // Swaps left over from a bar that is gone (a closed panel) must never touch this one.
    if (PendingBar().get() != bar) pending.clear();
    PendingBar() = bar;
    if (callBack) pending.push_back(std::move(callBack));
    Tweens::Kill(*parentRect);
    RectTransform* barRect = parentRect;
    // The bar may be destroyed during the slide, so the Ref is tested before the raw barRect is
    // used.
    Tweens::AnchorMoveY(*barRect, kHiddenY, kSlideTime).SetUnscaled().OnComplete([barRect, ref = Ref<GameObject>(bar)] {
        if (!ref) return;
        Tweens::AnchorMoveY(*barRect, kShownY, kSlideTime).SetUnscaled();
        // Taken out first: a swap may start another slide.
        std::vector<std::function<void()>> swaps;
        swaps.swap(PendingSwaps());
        // Run in the order they were queued, so the latest request has the final say on which list
        // shows.
        for (auto& swap : swaps) swap();
    });
}

}  // namespace mirel
