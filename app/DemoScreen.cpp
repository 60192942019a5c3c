/*
 * Binds the demo layout's label, button and list node in Load, then connects them in Start: clicks
 * rewrite the label with a running count, and the list node is filled with copies of one cell
 * template. A missing label or button is skipped, so the list still gets built.
 */
#include "app/DemoScreen.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace mirel {

MIREL_COMPONENT(DemoScreen);

void DemoScreen::Load(TemplateReader& r) {
    label_ = r.Get<Text>("label");
    button_ = r.Node("button");
    listContent_ = r.Node("listContent");
}

void DemoScreen::Start() {
    if (auto* b = button_ ? button_->GetComponent<Button>() : nullptr) {
        b->onClick().AddListener([this] {
            ++taps_;
            if (label_) label_->setText(fmt::format("Tapped {} times · 点了{}次", taps_, taps_));
        });
    }
    auto cell = Resources::LoadTemplate("Demo/DemoCell");
    if (!cell || !listContent_) return;
    for (int i = 0; i < 50; ++i) {
        GameObject* c = cell->Instantiate(listContent_.get());
        c->setName(fmt::format("Cell{}", i));
        // Names count from 0 and texts from 1: Cell0 reads "Look 1".
        if (auto* t = c->GetComponentInChildren<Text>()) t->setText(fmt::format("Look {} · 造型 {}", i + 1, i + 1));
    }
}

}  // namespace mirel
