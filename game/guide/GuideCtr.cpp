/*
 * Chooses the guide's next step from what the player has done and broadcasts it through
 * EventCenter, where GuideConfig picks it up. Progress lives in a handful of flags, and the order
 * in which a method tests them is the guide's logic: isPreviewShow comes first, then a dress not
 * yet chosen, then the lip steps. Guide_ItemClick sets flags from the item's category and passes
 * on to the method for that stage; Guid_Reset clears them for a new run. Outside the guide,
 * methods that test Running change nothing.
 */
#include "game/guide/GuideCtr.h"

#include "game/analytics/AnalyticsMgr.h"
#include "game/data/GameManager.h"
#include "game/data/PlayerPrefsData.h"
#include "game/framework/EventCenter.h"
#include "game/framework/Utility.h"

namespace mirel {

bool GuideCtr::Running() { return PlayerPrefsData::IsGuide(); }

void GuideCtr::Announce(GuideType step) { EventCenter::Broadcast(GuideType::GuideStep, step); }

void GuideCtr::AnnounceAfter(float seconds, GuideType step) {
    // The step is settled now and not checked again when the delay ends. The tween handle is not
    // kept, so a later call cannot cancel it.
    Utility::TimerSpawn(0, 1, seconds, [step] { Announce(step); });
}

void GuideCtr::Guide_HomeButton() {
    if (Running()) Announce(GuideType::HomeStartButton);
}

void GuideCtr::Guide_MatchButton() {
    if (Running()) Announce(GuideType::MatchStartButton);
}

void GuideCtr::GUide_SetCountryAndTheme() {
    if (!Running()) return;
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    gm->CountryID = 0;
    gm->themeID = kGuideTheme;
}

int GuideCtr::Guide_SetDefaultClothCount() { return Running() ? 1 : 2; }

// Does not test Running, so the caller has to know that the guide's score is wanted.
int GuideCtr::Guide_Player_Score() { return kGuideScore; }

void GuideCtr::Guide_DressFirstItemButton() {
    if (!Running()) return;
    if (isPreviewShow) Redirect();
    else if (isClickDressitem) Guide_ToMakeUpButton();
    else AnnounceAfter(kStepDelay, GuideType::DressItem);
}

void GuideCtr::Guide_DressBigMenuItemButton() {
    if (!Running()) return;
    if (isPreviewShow) Redirect();
    else if (!isClickDressitem) Announce(GuideType::DressBigMenuItem);
}

// Without a dress the player is sent back to the dress-up button; once lip painting has begun
// there is nothing left to point at here, so the effect is only hidden.
void GuideCtr::Guide_ToMakeUpButton() {
    if (!Running()) return;
    if (isPreviewShow) Redirect();
    else if (!isClickDressitem) Guide_ToDressUpButton();
    else if (isClickLipItemTuMo) Guide_HideGuideFx();
    else AnnounceAfter(kStepDelay, GuideType::ToMakeUpButton);
}

void GuideCtr::Guide_ToDressUpButton() {
    if (!Running()) return;
    if (isPreviewShow) Redirect();
    else if (!isClickDressitem) Announce(GuideType::ToDressUpButton);
}

void GuideCtr::Guide_MakeUpBigMenuLip() {
    if (!Running()) return;
    if (isPreviewShow) Redirect();
    else if (!isClickDressitem) Guide_ToDressUpButton();
    else if (!isClickLipItem) AnnounceAfter(kStepDelay, GuideType::LipBigMenuItem);
}

void GuideCtr::Guide_MakeUpItemFirstButton() {
    if (!Running()) return;
    if (isPreviewShow) Redirect();
    else if (isClickDressitem && !isClickLipItem) AnnounceAfter(kStepDelay, GuideType::MakeUpLipItem);
}

void GuideCtr::Guide_LipDragAni() {
    if (!Running()) return;
    if (isPreviewShow) {
        // The finger hint still plays once; the preview button becomes the target at once.
        if (!isClickLipItemTuMo) Announce(GuideType::LipDragAni);
        Announce(GuideType::ToPreviewButton);
    } else if (isClickDressitem) {
        AnnounceAfter(kLipDragDelay, GuideType::LipDragAni);
        // Takes the old effect and tip away at once, while the finger hint waits out
        // kLipDragDelay.
        EventCenter::Broadcast(GuideType::GuideHideFx);
    }
}

void GuideCtr::Guide_LipTuMoToolOnPointerDown() {
    if (!Running()) return;
    // Set first: PlayFingerHint reads it and so refuses a LipDragAni step that is still waiting
    // out its delay.
    isClickLipItemTuMo = true;
    // Goes out before the next step, because ShowStep would hide that step's effect if the finger
    // were still active.
    EventCenter::Broadcast(GuideType::GuideLipOnMouseDown);
    if (isPreviewShow) Announce(GuideType::ToPreviewButton);
}

void GuideCtr::Guide_ToPreview() {
    if (!Running()) return;
    if (isClickDressitem && !isBackFromSubmitPanel) Announce(GuideType::ToPreviewButton);
}

void GuideCtr::Guide_MakeUpItemClick() {
    if (!Running()) return;
    if (isPreviewShow) Redirect();
    else if (isClickDressitem) AnnounceAfter(kStepDelay, GuideType::ToPreviewButton);
    else Announce(GuideType::ToDressUpButton);
}

void GuideCtr::Guide_DressItemClick() {
    if (Running() && isPreviewShow) Redirect();
}

void GuideCtr::Guide_HideGuideFx() {
    if (Running() && !isPreviewShow) EventCenter::Broadcast(GuideType::GuideHideFx);
}

void GuideCtr::Guide_HideGuideFxAnyWhere() {
    if (Running()) EventCenter::Broadcast(GuideType::GuideHideFx);
}

void GuideCtr::Guide_SubmitButton() {
    if (Running()) Announce(GuideType::SubmitButton);
}

void GuideCtr::Guide_Complete() {
    if (!Running()) return;
    // Marks the earlier stages as done so later calls do not lead back to them. It also shuts off
    // Guide_ToPreview, which is why the preview step is announced directly below.
    isBackFromSubmitPanel = true;
    isClickDressitem = true;
    isClickLipItem = true;
    isClickLipItemTuMo = true;
    Announce(GuideType::ToPreviewButton);
}

void GuideCtr::Guide_ShowGoHomePanel() {
    if (Running()) Announce(GuideType::BackHomeButton);
}

void GuideCtr::Guide_EndOver() { Announce(GuideType::GuideEnd); }

void GuideCtr::Guid_Reset() {
    if (!Running()) return;
    isClickDressitem = isClickLipItem = isClickLipItemTuMo = isPreviewShow = isBackFromSubmitPanel = false;
}

void GuideCtr::Guide_ItemClick(BigEquipType category, bool isRemoveItem) {
    if (!Running() || isRemoveItem) return;
    const int value = static_cast<int>(category);
    // Dress and Lip are tested before the range, so they get their own branches wherever they
    // stand in the enum.
    if (category == BigEquipType::Dress) {
        // Must precede the call, which would otherwise send the player back to the dress-up
        // button.
        isClickDressitem = true;
        Guide_ToMakeUpButton();
        AnalyticsMgr::Instance()->GuideStep(3);
    } else if (category == BigEquipType::Lip) {
        isClickLipItem = true;
        Guide_LipDragAni();
        AnalyticsMgr::Instance()->GuideStep(6);
    } else if (value >= static_cast<int>(BigEquipType::UpCoat) && value <= static_cast<int>(BigEquipType::Tattoo)) {
        Guide_DressItemClick();
        AnalyticsMgr::Instance()->GuideStep(4);
    } else if (category != BigEquipType::None) {
        // Any category left except None lands here, and also counts as lip painting begun, so the
        // finger hint no longer plays.
        isClickLipItemTuMo = true;
        Guide_MakeUpItemClick();
        AnalyticsMgr::Instance()->GuideStep(6);
    }
}

}  // namespace mirel
