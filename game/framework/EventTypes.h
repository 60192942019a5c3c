/*
 * Defines the event keys for the framework, the game and the panels, the keys for returning pooled
 * copies, and a name lookup overloaded for each of the four enums. A new member also needs a case
 * in its lookup.
 */
#pragma once

namespace mirel {

// Framework events, raised by the start-up component.
enum class FrameEventType { OnMouseClickDown = 0, FrameWorkInit = 1, FrameWorkLanuch = 2, CustomInit = 3, Update = 4, OnAppHome = 5, OnAppBack = 6 };

enum class GameEventType {
    SetCurrentHeadImg = 0,
    SelectCurrentHeadImg = 1,
    Trophy = 2,
    MakeUpContentAni = 3,
    SwitchMakeUpTool = 4,
    PlayCount = 5,
    PreViewState = 6,
    PKMask = 7,
    PlayEffectScore = 8,
    GameResult = 9,
    HomeContentShowAni = 10,
    LipstickTool = 11,
    Rate = 12,
    AFRateClickStar = 13,
    // Continues at 15, not 14, so code that walks the numbers 0 to 16 meets one value without a
    // member.
    SelectAge = 15,
    SelectAgeShi = 16,
};

enum class PanelEventType { PanelClose = 0 };

// Screens hand their pooled copies back with these.
enum class PoolRecycle {
    RecycleHeadSelectItem = 0,
    RecycleHeadSelectItemImageNULL = 1,
    RecycleBigEquipTypeItem = 2,
    RecycleRoleItem = 3,
    RecycleRewardItem = 4,
};

const char* EnumMemberName(FrameEventType e);
const char* EnumMemberName(GameEventType e);
const char* EnumMemberName(PanelEventType e);
const char* EnumMemberName(PoolRecycle e);

}  // namespace mirel
