/*
 * Shows one digit of a wheel and turns its selection into events. UpdateContent sets the digit and
 * works out whether this cell is the selected one; UpdatePosition relies on that flag to report
 * whether the cell is near the middle. Taps go back to the wheel through the shared Context.
 */
#include "game/home/AgeItemScrollView.h"

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/widgets/BaseContext.h"
#include "game/widgets/BaseItemData.h"

#include <cmath>
#include <string>

namespace mirel {

MIREL_COMPONENT(AgeItemScrollView);

void AgeItemScrollView::Load(TemplateReader& r) {
    animator = r.Get<Animator>("animator");
    message = r.Get<Text>("message");
    button = r.Get<Button>("button");
    isShiAge = r.Bool("isShiAge", isShiAge);
}

void AgeItemScrollView::Start() {
    if (!button) return;
    button->onClick().AddListener([this] {
        if (Context && Context->OnCellClicked) Context->OnCellClicked(Index);
    });
}

void AgeItemScrollView::UpdateContent(const BaseItemData& item) {
    if (message) message->setText(std::to_string(item.ID));
    selected = Context && Index == Context->SelectedIndex;
    if (selected) EventCenter::Broadcast(GameEventType::SelectAgeShi, isShiAge, item.ID);
}

// A selected cell at 0.42 is 0.08 from the middle and reports true; at 0.65 it is 0.15 away and
// reports false.
void AgeItemScrollView::UpdatePosition(float position) {
    currentPosition = position;
    if (animator && animator->isActiveAndEnabled()) animator->Play(kScrollState, -1, position);
    // The tolerance keeps float sums that place a resting cell from counting it as away.
    if (selected) EventCenter::Broadcast(GameEventType::SelectAge, std::fabs(position - 0.5f) <= kMiddleReach + 1e-4f);
    if (animator) animator->speed = 0;
}

}  // namespace mirel
