#pragma once
#include "game/framework/PanelBase.h"

#include <string>

namespace mirel {

class Button;
class Text;

// The settings dialog of the home screen and the dress panel: the music and sound switches
// (Switch controls placed in the template) with their labels, and a close button.
class SettingPanel : public PanelBase {
    MIREL_PANEL(SettingPanel)
public:

    GameObject* body = nullptr;
    Button* CloseButton = nullptr;
    Text* TitleTxt = nullptr;
    Text* soundOffTxt = nullptr;
    Text* soundOnTxt = nullptr;
    Text* soundLabel = nullptr;
    Text* musicOffTxt = nullptr;
    Text* musicOnTxt = nullptr;
    Text* musicLabel = nullptr;

    void OnInit() override;
    void Inited() override;
    void OnShow(const PanelPara& para) override;
    void Destroy(PanelBase* panel, const std::string& name) override;

protected:
    void OnDestroy() override { StopListening(); }

private:
    void InitText();
    void StopListening();
    bool listening_ = false;
};

}  // namespace mirel
