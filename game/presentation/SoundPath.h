#pragma once

namespace mirel {

// Clip names below the sound folder, and the two channel volumes (fixed: there is no slider).
struct SoundPath {
    static constexpr const char* PATH_SOUND = "Sound/";
    static constexpr const char* BGM = "MenuBGM";
    static constexpr const char* DRESSBGM = "DressBGM";
    static constexpr const char* HEADPKFIND = "HeadPKFind";
    static constexpr const char* CARD = "Card";
    static constexpr const char* CLICK = "Clicked";
    static constexpr const char* DIALOG = "Dialog";
    static constexpr const char* JBWINNER = "JBWinner";
    static constexpr const char* PK = "PK";
    static constexpr const char* PUTON = "PutOn";
    static constexpr const char* REWARDITEMFX = "RewardItemFx";
    static constexpr const char* TOPUP = "TopUp";
    static constexpr const char* HEARTLAND = "HeartLand";  // a score heart reaches its box
    static constexpr const char* LOSE = "Lose";            // the lost verdict
    static constexpr const char* PAINT = "Paint";          // a makeup stroke
    static inline float VolumeMusic = 0.5f;
    static inline float VolumeEffect = 0.6f;
};

}  // namespace mirel
