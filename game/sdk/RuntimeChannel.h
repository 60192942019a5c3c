#pragma once

namespace mirel {

// The store channel a build targets; its name picks the build's id configuration.
enum class RuntimeChannel { GooglePlay = 0, IOS_EN = 1, IOS_CN = 2 };

inline const char* EnumMemberName(RuntimeChannel e) {
    switch (e) {
        case RuntimeChannel::GooglePlay: return "GooglePlay";
        case RuntimeChannel::IOS_EN: return "IOS_EN";
        case RuntimeChannel::IOS_CN: return "IOS_CN";
    }
    return nullptr;
}

}  // namespace mirel
