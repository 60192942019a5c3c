/*
 * Checks the panel name while the template loads, then folds the developer panel and opens the
 * named one on each tap of its node's Button.
 */
#include "game/home/GMOpenPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/framework/PanelController.h"
#include "game/home/GM.h"

namespace mirel {

MIREL_COMPONENT(GMOpenPanel);

void GMOpenPanel::Load(TemplateReader& r) {
    panel = r.String("panel");
    // A misspelt name is reported at load, against its own key, not at the first tap.
    if (!PanelController::IsPanelType(panel)) r.Fail("panel", "no panel class '" + panel + "'");
    gm = r.Get<GM>("gm");
}

void GMOpenPanel::Awake() {
    if (Button* button = gameObject()->GetComponent<Button>()) button->onClick().AddListener([this] { OnClick(); });
}

void GMOpenPanel::OnClick() {
    if (gm) gm->PressContentButton();
    PanelController::Instance()->Open(panel);
}

}  // namespace mirel
