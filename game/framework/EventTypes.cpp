/*
 * Turns event and recycle enum values into the text of their member names, with one overload per
 * enum so that the argument's type picks the table. The results are string literals: they live for
 * the whole run and must not be freed. A value that matches no member gives nullptr, so check the
 * result before building a std::string from it. The switches have no default branch, which lets a
 * compiler that warns about unhandled members point at a name missing here.
 */
#include "game/framework/EventTypes.h"

namespace mirel {

const char* EnumMemberName(FrameEventType e) {
    switch (e) {
        case FrameEventType::OnMouseClickDown: return "OnMouseClickDown";
        case FrameEventType::FrameWorkInit: return "FrameWorkInit";
        case FrameEventType::FrameWorkLanuch: return "FrameWorkLanuch";
        case FrameEventType::CustomInit: return "CustomInit";
        case FrameEventType::Update: return "Update";
        case FrameEventType::OnAppHome: return "OnAppHome";
        case FrameEventType::OnAppBack: return "OnAppBack";
    }
    return nullptr;
}

// The member values are not contiguous: 14 has no member, so an integer 14 cast to this enum falls
// out of the switch and gives nullptr.
const char* EnumMemberName(GameEventType e) {
    switch (e) {
        case GameEventType::SetCurrentHeadImg: return "SetCurrentHeadImg";
        case GameEventType::SelectCurrentHeadImg: return "SelectCurrentHeadImg";
        case GameEventType::Trophy: return "Trophy";
        case GameEventType::MakeUpContentAni: return "MakeUpContentAni";
        case GameEventType::SwitchMakeUpTool: return "SwitchMakeUpTool";
        case GameEventType::PlayCount: return "PlayCount";
        case GameEventType::PreViewState: return "PreViewState";
        case GameEventType::PKMask: return "PKMask";
        case GameEventType::PlayEffectScore: return "PlayEffectScore";
        case GameEventType::GameResult: return "GameResult";
        case GameEventType::HomeContentShowAni: return "HomeContentShowAni";
        case GameEventType::LipstickTool: return "LipstickTool";
        case GameEventType::Rate: return "Rate";
        case GameEventType::AFRateClickStar: return "AFRateClickStar";
        case GameEventType::SelectAge: return "SelectAge";
        case GameEventType::SelectAgeShi: return "SelectAgeShi";
    }
    return nullptr;
}

// With a single member a comparison does the work of the switch; a second member needs its own
// branch here, or it would come back as nullptr.
const char* EnumMemberName(PanelEventType e) {
    return e == PanelEventType::PanelClose ? "PanelClose" : nullptr;
}

const char* EnumMemberName(PoolRecycle e) {
    switch (e) {
        case PoolRecycle::RecycleHeadSelectItem: return "RecycleHeadSelectItem";
        case PoolRecycle::RecycleHeadSelectItemImageNULL: return "RecycleHeadSelectItemImageNULL";
        case PoolRecycle::RecycleBigEquipTypeItem: return "RecycleBigEquipTypeItem";
        case PoolRecycle::RecycleRoleItem: return "RecycleRoleItem";
        case PoolRecycle::RecycleRewardItem: return "RecycleRewardItem";
    }
    return nullptr;
}

}  // namespace mirel
