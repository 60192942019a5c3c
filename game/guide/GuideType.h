#pragma once

namespace mirel {

// The tutorial's steps, and the three event keys the guide speaks on (GuideStep carries a step).
enum class GuideType {
    HomeStartButton = 1,
    MatchStartButton = 2,
    DressItem = 3,
    ToMakeUpButton = 4,
    LipBigMenuItem = 5,
    MakeUpLipItem = 6,
    LipDragAni = 7,
    ToPreviewButton = 8,
    SubmitButton = 9,
    BackHomeButton = 10,
    DressBigMenuItem = 13,
    ToDressUpButton = 15,
    GuideEnd = 16,
    GuideStep = 17,            // show this step: one GuideType argument
    GuideHideFx = 18,          // hide the effect and the tip
    GuideLipOnMouseDown = 19,  // hide the tip and the finger
};

const char* EnumMemberName(GuideType e);

}  // namespace mirel
