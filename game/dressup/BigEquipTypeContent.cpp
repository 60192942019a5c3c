/*
 * Binds one mode's category menu to its scroll view node, stretches it over the right column and
 * registers it with the game manager under its mode. Cells are added to content from outside;
 * ArrangeCells then places them and sizes the content, and ends by scrolling to the top.
 */
#include "game/dressup/BigEquipTypeContent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/data/GameManager.h"
#include "game/framework/Helper.h"

namespace mirel {

BigEquipTypeContent::BigEquipTypeContent(GameObject* node, MenuContent menuMode) : mode(menuMode), node_(node) {
    rect = &node->transform();
    _canvasGroup = node->GetComponent<CanvasGroup>();
    content = node->Find("Viewport/Content");
    scroll_ = node->GetComponent<ScrollRect>();
    rect->setAnchors({0, 0}, {1, 1});
    rect->setOffsetMax({0, 0});
    rect->setOffsetMin({0, kBottomGap});
    GameManager* gm = GameManager::Instance();
    // A menu built for the mode that is not current starts hidden.
    if (_canvasGroup) Helper::SetActive(_canvasGroup, mode == gm->currentMenuContent);
    gm->dic_BigEquipTypeContent[mode] = this;
    ResetScrollRect();
}

void BigEquipTypeContent::ResetScrollRect() {
    if (!content) return;
    RectTransform& rt = content->transform();
    // Moving the top edge alone would change the height: the height is put back.
    const float height = rt.rect().height;
    rt.setOffsetMax({0, 0});
    rt.SetSizeWithCurrentAnchors(1, height);
    if (scroll_) scroll_->StopMovement();
}

void BigEquipTypeContent::ArrangeCells() {
    if (!content) return;
    float y = kPadding;
    for (int i = 0; i < content->childCount(); ++i) {
        GameObject* cell = content->GetChild(i);
        if (!cell->activeSelf()) continue;
        RectTransform& rt = cell->transform();
        rt.setAnchors({0.5f, 1}, {0.5f, 1});
        rt.setPivot({0.5f, 1});
        // y grows downwards while anchored positions grow upwards, hence the minus sign.
        rt.setAnchoredPosition({0, -y});
        y += rt.sizeDelta().y + kSpacing;
    }
    RectTransform& rt = content->transform();
    // The last cell's spacing is swapped for the bottom padding: two cells 100 high bring y to 14
    // + 110 + 110 = 234, and the height to 234 - 10 + 14 = 238.
    rt.SetSizeWithCurrentAnchors(1, y - kSpacing + kPadding);
    ResetScrollRect();
}

}  // namespace mirel
