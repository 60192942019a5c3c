/*
 * Runs the settings dialog from setup to teardown. OnInit names the template and subscribes
 * InitText to the language event; Inited finds the controls, fills the labels and wires the close
 * button; OnShow plays the pop-in on the body found there. InitText serves both the first fill and
 * later language changes.
 */
#include "game/home/SettingPanel.h"

#include "engine/core/FindComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/LanguageManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/MutiLanguageType.h"
#include "game/framework/PanelController.h"
#include "game/widgets/PanelPopIn.h"

namespace mirel {

MIREL_REGISTER_PANEL(SettingPanel);

void SettingPanel::OnInit() {
    resourcePath = "Corvel/Prefabs/Panels/SettingPanel";
    cacheType = CacheType::RealTime;
    panelOrder = PanelOrder::Canvas;
    // This comes before Inited has found the labels. InitText skips null ones, so an event in
    // between changes nothing.
    EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, this, &SettingPanel::InitText);
    listening_ = true;
}

void SettingPanel::StopListening() {
    // Destroy and OnDestroy both come here; the flag lets the first call remove the listener and
    // makes the next one return.
    if (!listening_) return;
    listening_ = false;
    EventCenter::RemoveListener(MutiLanguageType::UpdateMutiLanguage, this, &SettingPanel::InitText);
}

void SettingPanel::Inited() {
    // These paths start at the panel's root and must match the node names in its template.
    body = panelTransform->Find("Content");
    CloseButton = FindComponent<Button>(panelTransform, "Content/CloseButton");
    TitleTxt = FindComponent<Text>(panelTransform, "Content/TitleTxt");
    soundOffTxt = FindComponent<Text>(panelTransform, "Content/Sound/background/Off");
    soundOnTxt = FindComponent<Text>(panelTransform, "Content/Sound/background/On");
    soundLabel = FindComponent<Text>(panelTransform, "Content/Sound/Text");
    musicOffTxt = FindComponent<Text>(panelTransform, "Content/Music/background/Off");
    musicOnTxt = FindComponent<Text>(panelTransform, "Content/Music/background/On");
    musicLabel = FindComponent<Text>(panelTransform, "Content/Music/Text");
    InitText();
    OnClickEventForButton(CloseButton, [this] { Close(); });
}

void SettingPanel::OnShow(const PanelPara&) { PanelPopIn::Play(body); }

void SettingPanel::InitText() {
    LanguageManager* texts = LanguageManager::Instance();
    auto set = [texts](Text* t, int id) {
        if (t) t->setText(texts->GetText(id));
    };
    set(TitleTxt, 10004);
    set(soundOffTxt, 10043);
    set(soundOnTxt, 10042);
    set(soundLabel, 10006);
    set(musicOffTxt, 10043);
    set(musicOnTxt, 10042);
    set(musicLabel, 10005);
}

void SettingPanel::Destroy(PanelBase* panel, const std::string& name) {
    // Unsubscribes before the base class takes over, so no language event calls InitText during or
    // after its teardown.
    StopListening();
    PanelBase::Destroy(panel, name);
}

}  // namespace mirel
