#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirel {

// Calls into the app's own native Android layer. The desktop has no such layer: a call is logged
// and gives nothing, and the API level is 0.
class NativeBridge {
public:
    static int AndroidApiLevel() { return 0; }
    static std::optional<std::string> CallStatic(std::string_view className, std::string_view method,
                                                 const std::vector<std::string>& args = {});
};

}  // namespace mirel
