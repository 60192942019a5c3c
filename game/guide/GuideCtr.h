#pragma once
#include "game/framework/SingleTon.h"
#include "game/data/BigEquipType.h"
#include "game/guide/GuideType.h"

namespace mirel {

// Follows the first play and decides which step the guide overlay shows next. The game's panels
// call it at the moments that matter; it keeps a few progress flags for this run and announces
// steps on the event bus (GuideType::GuideStep). Every operation does nothing while "IsGuide" is
// false, except Guide_EndOver and the answer of Guide_SetDefaultClothCount.
class GuideCtr : public SingleTon<GuideCtr> {
public:
    // Progress of this run only; never stored.
    bool isClickDressitem = false;
    bool isClickLipItem = false;
    bool isClickLipItemTuMo = false;
    bool isPreviewShow = false;
    bool isBackFromSubmitPanel = false;

    void Guide_HomeButton();
    void Guide_MatchButton();
    // The tutorial contest is always country 0, theme 103.
    void GUide_SetCountryAndTheme();
    int Guide_SetDefaultClothCount();
    int Guide_Player_Score();
    void Guide_DressFirstItemButton();
    void Guide_DressBigMenuItemButton();
    void Guide_ToMakeUpButton();
    void Guide_ToDressUpButton();
    void Guide_MakeUpBigMenuLip();
    void Guide_MakeUpItemFirstButton();
    void Guide_LipDragAni();
    void Guide_LipTuMoToolOnPointerDown();
    void Guide_ToPreview();
    void Guide_MakeUpItemClick();
    void Guide_DressItemClick();
    void Guide_HideGuideFx();
    void Guide_HideGuideFxAnyWhere();
    void Guide_SubmitButton();
    void Guide_Complete();
    void Guide_ShowGoHomePanel();
    void Guide_EndOver();
    void Guid_Reset();

    // An item cell reports an item put on (or unlocked) while the guide may run: advances the
    // guide by the item's category and reports the tutorial step. A category's remove item never
    // counts.
    void Guide_ItemClick(BigEquipType category, bool isRemoveItem);

    static constexpr float kStepDelay = 0.1f;
    static constexpr float kLipDragDelay = 0.15f;
    static constexpr int kGuideTheme = 103;
    static constexpr int kGuideScore = 82;

private:
    static bool Running();
    static void Announce(GuideType step);
    static void AnnounceAfter(float seconds, GuideType step);
    void Redirect() { Announce(GuideType::ToPreviewButton); }
};

}  // namespace mirel
