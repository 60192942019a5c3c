#include "engine/platform/NativeBridge.h"

#include "engine/core/Log.h"

#include <fmt/ranges.h>

namespace mirel {

std::optional<std::string> NativeBridge::CallStatic(std::string_view className, std::string_view method,
                                                    const std::vector<std::string>& args) {
    Log::Infof("NativeBridge: {}.{}({}) has no native layer on the desktop", className, method, fmt::join(args, ", "));
    return std::nullopt;
}

}  // namespace mirel
