#pragma once
#include "game/framework/PanelBase.h"

#include <string>

namespace mirel {

class Button;
class Image;
class ScrollViewAge;
class Text;

// The age gate, in two steps: the privacy notice with its link to the policy page, then the
// player's age on two digit wheels (tens and ones) with an OK that stays greyed until a non-zero
// age rests in the middle of both. Confirming stores that the age was given and reports it; the
// age itself is not kept. Nothing in the shipped flow opens it; any start-up flow may.
class AgePanel : public PanelBase {
    MIREL_PANEL(AgePanel)
public:
    // The Global setting that holds the privacy policy page's address.
    static constexpr const char* kPrivacyPolicySetting = "privacyPolicy";

    GameObject* priPanel = nullptr;
    Text* priTitleTxt = nullptr;
    Text* priPreTxt = nullptr;
    Button* priButton = nullptr;
    Text* priButtonTxt = nullptr;
    Button* priOkButton = nullptr;
    GameObject* agePanel = nullptr;
    Text* ageTitleTxt = nullptr;
    Text* prePrivacyTxt = nullptr;
    Button* privacyButton = nullptr;
    Text* privacyTxt = nullptr;
    ScrollViewAge* gridSHIView = nullptr;
    ScrollViewAge* gridGEView = nullptr;
    Button* ageOkButton = nullptr;
    Text* ageOkButtonTxt = nullptr;
    int Shi = 0;
    int Ge = 0;

    void OnInit() override;
    void Inited() override;
    void Destroy(PanelBase* panel, const std::string& name) override;

    void SetOkEnabled(bool ok);
    void OnDigitSelected(bool isShi, int digit);
    void ShowAgeQuestion();
    void ConfirmAge();
    void OpenPrivacyPolicy();
    // The two digits written one after the other: tens 0 and ones 7 is 7, tens 1 and ones 0 is 10.
    static int AgeOf(int shi, int ge) { return shi != 0 ? shi * 10 + ge : ge; }

protected:
    void OnDestroy() override { StopListening(); }

private:
    void FillAgeWheels();
    void InitText();
    void StopListening();
    bool listening_ = false;
};

}  // namespace mirel
