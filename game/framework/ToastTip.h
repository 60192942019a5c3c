#pragma once
#include "engine/tween/Tween.h"
#include "game/framework/PanelBase.h"

namespace mirel {

// What the second open parameter of a toast is.
enum class ToastType { LangID = 0, Text = 1 };

// A short message that slides in on the tips layer and closes itself a second later. Opened
// with {ToastType, content}: a language id for LangID, any printable value for Text. A toast
// opened while one is showing takes its place and starts its own second.
class ToastTip : public PanelBase {
    MIREL_PANEL(ToastTip)
public:
    void OnInit() override;
    void OnShow(const PanelPara& para) override;
    void OpenAnimation() override;

private:
    Tween pendingClose_;
};

}  // namespace mirel
