/*
 * A snap of the scroller and a tap on a cell both set Context.SelectedIndex, then refresh the
 * cells and call onSelectionChanged.
 */
#include "game/home/ScrollViewAge.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/widgets/Scroller.h"

namespace mirel {

MIREL_COMPONENT(ScrollViewAge);

void ScrollViewAge::Awake() {
    ScrollView::Awake();
    // The callbacks test this reference before use, so they do nothing once the component is gone.
    Ref<ScrollViewAge> self(this);
    Context.OnCellClicked = [self](int index) {
        if (self) self->SelectCell(index);
    };
    if (!scroller) return;
    scroller->onSnapped = [self](int index) {
        if (!self) return;
        self->Context.SelectedIndex = index;
        self->Refresh();
        if (self->onSelectionChanged) self->onSelectionChanged(index);
    };
}

void ScrollViewAge::SelectCell(int index) {
    if (index < 0 || index >= static_cast<int>(items().size()) || index == Context.SelectedIndex || !scroller) return;
    // Set before the roll starts, so a second tap on the same digit is ignored.
    Context.SelectedIndex = index;
    Refresh();
    if (onSelectionChanged) onSelectionChanged(index);
    scroller->ScrollTo(index, kTapScrollDuration, Ease::Linear);
}

}  // namespace mirel
