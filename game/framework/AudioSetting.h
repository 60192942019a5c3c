#pragma once

namespace mirel {

// Settings events of the Music and Sound switches; each carries the new bool value.
enum class AudioSetting { MusicSetting = 0, SoundSetting = 1 };

inline const char* EnumMemberName(AudioSetting e) {
    switch (e) {
        case AudioSetting::MusicSetting: return "MusicSetting";
        case AudioSetting::SoundSetting: return "SoundSetting";
    }
    return nullptr;
}

}  // namespace mirel
