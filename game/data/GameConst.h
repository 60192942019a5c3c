#pragma once

namespace mirel {

struct GameConst {
    // A theme number in an item's appearScene list that stands for every theme.
    static constexpr int ALLID = 999;
    // Upper bound of the stored trophy count.
    static constexpr int TrophyCountEnd = 432;
    // Upper bound of a stored counter as the game reads it (contests, starts, ads watched): far
    // above any real play, far enough below the int limit that counting on never overflows.
    static constexpr int CountMax = 100'000'000;
    static constexpr float DownOffsetY = 120.0f;  // the dress panel's bottom bar
    static constexpr float LeftButtonY = 0.0f;    // the dress panel's left column
    static constexpr float VSBarY = 66.0f;        // the score bar on the dress panel
    // Language text of the notice that progress cannot be saved on this device.
    static constexpr int ProgressNotSavedText = 22200;
    // The trophy-road city that is not open yet: its city reward is never handed out.
    static constexpr const char* ComingSoonCity = "Rome";
};

}  // namespace mirel
