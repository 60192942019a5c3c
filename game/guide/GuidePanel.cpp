/*
 * Registers the guide's panel and sets its template path, real-time caching and windows-layer
 * order.
 */
#include "game/guide/GuidePanel.h"

#include "game/framework/PanelController.h"

namespace mirel {

MIREL_REGISTER_PANEL(GuidePanel);

void GuidePanel::OnInit() {
    resourcePath = kTemplate;
    cacheType = CacheType::RealTime;
    panelOrder = PanelOrder::CanvasWindows;
}

}  // namespace mirel
