#pragma once

namespace mirel {

struct GameConst {
    // A theme number in an item's appearScene list that stands for every theme.
    static constexpr int ALLID = 999;
    // Upper bound of the stored trophy count.
    static constexpr int TrophyCountEnd = 432;
    static constexpr float DownOffsetY = 120.0f;  // the dress panel's bottom bar
    static constexpr float LeftButtonY = 0.0f;    // the dress panel's left column
    static constexpr float VSBarY = 66.0f;        // the score bar on the dress panel
    // The trophy-road city that is not open yet: its city reward is never handed out.
    static constexpr const char* ComingSoonCity = "Rome";
};

}  // namespace mirel
