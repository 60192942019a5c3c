#pragma once
#include <string_view>

namespace mirel {

// Runtime permissions ("android.permission.WRITE_EXTERNAL_STORAGE"). A desktop program holds them
// all, so every check answers yes and a request has nothing to ask.
class Permission {
public:
    static constexpr std::string_view kExternalStorageWrite = "android.permission.WRITE_EXTERNAL_STORAGE";

    static bool HasUserAuthorizedPermission(std::string_view permission);
    static void RequestUserPermission(std::string_view permission);
};

}  // namespace mirel
