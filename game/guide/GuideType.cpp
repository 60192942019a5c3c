/*
 * Gives the text of an enumerator's own name, for the tutorial steps and the event keys alike.
 */
#include "game/guide/GuideType.h"

namespace mirel {

const char* EnumMemberName(GuideType e) {
    switch (e) {
        case GuideType::HomeStartButton: return "HomeStartButton";
        case GuideType::MatchStartButton: return "MatchStartButton";
        case GuideType::DressItem: return "DressItem";
        case GuideType::ToMakeUpButton: return "ToMakeUpButton";
        case GuideType::LipBigMenuItem: return "LipBigMenuItem";
        case GuideType::MakeUpLipItem: return "MakeUpLipItem";
        case GuideType::LipDragAni: return "LipDragAni";
        case GuideType::ToPreviewButton: return "ToPreviewButton";
        case GuideType::SubmitButton: return "SubmitButton";
        case GuideType::BackHomeButton: return "BackHomeButton";
        case GuideType::DressBigMenuItem: return "DressBigMenuItem";
        case GuideType::ToDressUpButton: return "ToDressUpButton";
        case GuideType::GuideEnd: return "GuideEnd";
        case GuideType::GuideStep: return "GuideStep";
        case GuideType::GuideHideFx: return "GuideHideFx";
        case GuideType::GuideLipOnMouseDown: return "GuideLipOnMouseDown";
    }
    // Reached only by a number that is no enumerator, such as 11, 12 or 14, which the enum skips.
    // Callers must check for null before they use the result as text.
    return nullptr;
}

}  // namespace mirel
