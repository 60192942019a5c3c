#pragma once
#include "game/framework/PanelBase.h"

namespace mirel {

// The panel that carries the guide's overlay (the Guide component on its copy) over every
// screen, on the windows layer; it adds nothing to a panel's life.
class GuidePanel : public PanelBase {
    MIREL_PANEL(GuidePanel)
public:
    static constexpr const char* kTemplate = "Corvel/Prefabs/Panels/GuidePanel";

    void OnInit() override;
};

}  // namespace mirel
