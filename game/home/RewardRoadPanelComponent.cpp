/*
 * Reads the trophy-road panel's references from its template and reports the ones that are
 * missing, so that the panel can use them without checks of its own.
 */
#include "game/home/RewardRoadPanelComponent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace mirel {

MIREL_COMPONENT(RewardRoadPanelComponent);

void RewardRoadPanelComponent::Load(TemplateReader& r) {
    // Not checked here, unlike the rest; the panel tests it for null before wiring the click.
    backButton = r.Get<Button>("backButton");
    const std::string stop = r.String("roadDot");
    if (stop.empty()) r.Fail("roadDot", "expected the path of the stop template");
    roadDot = Resources::LoadTemplate(stop);
    if (!roadDot) r.Fail("roadDot", "no template '" + stop + "'");
    // Shared by the four rects, which RewardRoadPanel::BuildRoad dereferences directly.
    auto rect = [&](const char* key) -> RectTransform* {
        GameObject* n = r.Node(key);
        if (!n) r.Fail(key, "expected a node path");
        return &n->transform();
    };
    content = rect("content");
    slider_backGround = rect("slider_backGround");
    slider_front = rect("slider_front");
    dotContent = rect("dotContent");
}

}  // namespace mirel
