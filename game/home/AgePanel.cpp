/*
 * Runs the age gate from the privacy notice to the confirmed age. Inited finds the nodes by path,
 * shows the notice and fills the wheels, whose cells then answer over the event bus: one event
 * stores a digit in Shi or Ge, the other says whether a selected cell is near the middle.
 * SetOkEnabled combines the two into the state of the OK button, and ConfirmAge checks that state
 * again before it stores and reports anything.
 */
#include "game/home/AgePanel.h"

#include "engine/core/FindComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsMgr.h"
#include "game/data/CommonData.h"
#include "game/data/LanguageManager.h"
#include "game/data/PlayerPrefsData.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/framework/MutiLanguageType.h"
#include "game/framework/PanelController.h"
#include "game/framework/Tools.h"
#include "game/home/ScrollViewAge.h"

#include <vector>

namespace mirel {

MIREL_REGISTER_PANEL(AgePanel);

void AgePanel::OnInit() {
    resourcePath = "Corvel/Prefabs/Panels/AgePanel";
    cacheType = CacheType::RealTime;
    panelOrder = PanelOrder::CanvasEffect;
    EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, this, &AgePanel::InitText);
    // The handlers' parameters must match what AgeItemScrollView broadcasts: one bool for
    // SelectAge, a bool and an int for SelectAgeShi.
    EventCenter::AddListener(GameEventType::SelectAge, this, &AgePanel::SetOkEnabled);
    EventCenter::AddListener(GameEventType::SelectAgeShi, this, &AgePanel::OnDigitSelected);
    listening_ = true;
}

// Called from both Destroy and OnDestroy; the flag makes the second call do nothing.
void AgePanel::StopListening() {
    if (!listening_) return;
    listening_ = false;
    EventCenter::RemoveListener(MutiLanguageType::UpdateMutiLanguage, this, &AgePanel::InitText);
    EventCenter::RemoveListener(GameEventType::SelectAge, this, &AgePanel::SetOkEnabled);
    EventCenter::RemoveListener(GameEventType::SelectAgeShi, this, &AgePanel::OnDigitSelected);
}

void AgePanel::Inited() {
    priPanel = panelTransform->Find("Privacy");
    priTitleTxt = FindComponent<Text>(panelTransform, "Privacy/PrivacyTitleText");
    priPreTxt = FindComponent<Text>(panelTransform, "Privacy/PrivacyPreTxt");
    priButton = FindComponent<Button>(panelTransform, "Privacy/BlueLine/PrivacyPolicyButton");
    priButtonTxt = FindComponent<Text>(panelTransform, "Privacy/BlueLine/PrivacyPolicyButton/Text");
    priOkButton = FindComponent<Button>(panelTransform, "Privacy/PrivacyOkButton");
    agePanel = panelTransform->Find("Age");
    ageTitleTxt = FindComponent<Text>(panelTransform, "Age/TitleTxt");
    prePrivacyTxt = FindComponent<Text>(panelTransform, "Age/PreTxt");
    privacyButton = FindComponent<Button>(panelTransform, "Age/Blue/PrivacyPolicyButton");
    privacyTxt = FindComponent<Text>(panelTransform, "Age/Blue/PrivacyPolicyButton/Text");
    gridSHIView = FindComponent<ScrollViewAge>(panelTransform, "Age/AgeSHIContent");
    gridGEView = FindComponent<ScrollViewAge>(panelTransform, "Age/AgeGEContent");
    ageOkButton = FindComponent<Button>(panelTransform, "Age/OkButton");
    ageOkButtonTxt = FindComponent<Text>(panelTransform, "Age/OkButton/Text");

    if (agePanel) agePanel->SetActive(false);
    if (priPanel) priPanel->SetActive(true);
    FillAgeWheels();
    // Comes after the wheels are filled, so the button starts greyed whatever the cells reported
    // meanwhile.
    SetOkEnabled(false);
    InitText();
    OnClickEventForButton(priButton, [this] { OpenPrivacyPolicy(); });
    OnClickEventForButton(privacyButton, [this] { OpenPrivacyPolicy(); });
    OnClickEventForButton(priOkButton, [this] { ShowAgeQuestion(); });
    OnClickEventForButton(ageOkButton, [this] { ConfirmAge(); });
}

// Each digit sits at the index equal to its value, so selecting cell 0 selects digit 0. Both
// wheels start there, which makes the age 0 and keeps OK greyed until one of them moves.
void AgePanel::FillAgeWheels() {
    for (ScrollViewAge* wheel : {gridSHIView, gridGEView}) {
        if (!wheel) continue;
        wheel->gameObject()->SetActive(true);
        std::vector<BaseItemData> digits;
        for (int d = 0; d <= 9; ++d) digits.push_back({d});
        wheel->UpdateData(std::move(digits));
        wheel->SelectCell(0);
    }
}

// Also the listener for a language update, so it looks up every text again; a text the template
// lacks is skipped.
void AgePanel::InitText() {
    LanguageManager* texts = LanguageManager::Instance();
    auto set = [texts](Text* t, int id) {
        if (t) t->setText(texts->GetText(id));
    };
    set(priTitleTxt, 10249);
    set(priPreTxt, 10245);
    set(priButtonTxt, 10246);
    set(ageTitleTxt, 10243);
    set(prePrivacyTxt, 10248);
    set(privacyTxt, 10246);
    set(ageOkButtonTxt, 10048);
    set(FindComponent<Text>(panelTransform, "Privacy/PrivacyOkButton/Text"), 10048);
}

// The digits have the last word: ok true with Shi 0 and Ge 0 still greys the button, while Shi 0
// and Ge 7 enables it.
void AgePanel::SetOkEnabled(bool ok) {
    if (!ageOkButton) return;
    const bool enabled = ok && (Shi != 0 || Ge != 0);
    ageOkButton->setInteractable(enabled);
    if (Image* image = ageOkButton->gameObject()->GetComponent<Image>()) image->setGrey(!enabled);
}

// Can only disable OK. Going from Shi 1, Ge 0 to Shi 0 makes the age 0 and greys it at once, but a
// change to a non-zero age waits for the next SelectAge report.
void AgePanel::OnDigitSelected(bool isShi, int digit) {
    (isShi ? Shi : Ge) = digit;
    if (Shi == 0 && Ge == 0) SetOkEnabled(false);
}

void AgePanel::ShowAgeQuestion() {
    if (agePanel) agePanel->SetActive(true);
    if (priPanel) priPanel->SetActive(false);
    AnalyticsMgr::Instance()->Privacy();
}

void AgePanel::ConfirmAge() {
    // A tap that was on its way when the wheels moved again must not confirm a greyed choice.
    if (!ageOkButton || !ageOkButton->interactable()) return;
    PanelController::Instance()->Close(kPanelName);
    PlayerPrefsData::SetSelectAge(true);
    const int age = AgeOf(Shi, Ge);
    AnalyticsMgr::Instance()->Age(age);
    Log::Infof("AgePanel: age {}", age);
}

// An absent row and a row with an empty address end the same way: an error in the log and no page
// opened.
void AgePanel::OpenPrivacyPolicy() {
    const auto* row = CommonData::Instance()->GlobalTable.Find(kPrivacyPolicySetting);
    if (!row || (*row)->paraml.empty()) {
        Log::Errorf("AgePanel: the Global setting \"{}\" (the privacy policy page) is missing", kPrivacyPolicySetting);
        return;
    }
    Tools::Instance()->OpenURL((*row)->paraml);
}

// Stops listening before the base class does its part, so a broadcast during it no longer reaches
// this panel.
void AgePanel::Destroy(PanelBase* panel, const std::string& name) {
    StopListening();
    PanelBase::Destroy(panel, name);
}

}  // namespace mirel
