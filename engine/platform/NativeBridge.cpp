/*
 * Routes messages by object name through one process-wide table of callbacks: SetReceiver fills
 * it, ClearReceiver empties an entry, and SendMessage looks the name up and runs what it finds
 * before returning. Calls the other way, through CallStatic, end in the log.
 */
#include "engine/platform/NativeBridge.h"

#include "engine/core/Log.h"

#include <fmt/ranges.h>

#include <map>

namespace mirel {

std::optional<std::string> NativeBridge::CallStatic(std::string_view className, std::string_view method,
                                                    const std::vector<std::string>& args) {
    Log::Infof("NativeBridge: {}.{}({}) has no native layer on the desktop", className, method, fmt::join(args, ", "));
    return std::nullopt;
}

namespace {
std::map<std::string, NativeBridge::Receiver>& Receivers() {
    // Built on first use, so a receiver can be registered even during static initialisation.
    static std::map<std::string, NativeBridge::Receiver> r;
    return r;
}
}  // namespace

void NativeBridge::SetReceiver(const std::string& objectName, Receiver receiver) {
    // A second registration under the same name replaces the first.
    Receivers()[objectName] = std::move(receiver);
}

void NativeBridge::ClearReceiver(const std::string& objectName) { Receivers().erase(objectName); }

bool NativeBridge::SendMessage(const std::string& objectName, const std::string& method, const std::string& value) {
    auto it = Receivers().find(objectName);
    if (it == Receivers().end()) {
        Log::Warningf("NativeBridge: no object '{}' receives {}({})", objectName, method, value);
        return false;
    }
    it->second(method, value);
    return true;
}

}  // namespace mirel
