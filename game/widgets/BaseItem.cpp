/*
 * Passes a tap on a cell's button to the click handler its view shares.
 */
#include "game/widgets/BaseItem.h"

#include "engine/ui/Selectable.h"
#include "game/widgets/BaseContext.h"

namespace mirel {

void BaseItem::Initialize() {
    if (!button) return;
    // A cell is prepared repeatedly; clearing first keeps one tap from reporting twice.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([this] { OnCellTapped(); });
}

void BaseItem::OnCellTapped() {
    if (Context && Context->OnCellClicked) Context->OnCellClicked(_itemData.ID);
}

}  // namespace mirel
