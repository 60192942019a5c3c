#pragma once
#include <functional>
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

    // Messages from the native layer to a named object of the game ("GameLanuch",
    // "GetSplashAdEcpm", "0.35"). The object registers a receiver; on the desktop the stand-in
    // delivers what SendMessage is given (a test, the debug console).
    using Receiver = std::function<void(const std::string& method, const std::string& value)>;
    static void SetReceiver(const std::string& objectName, Receiver receiver);
    static void ClearReceiver(const std::string& objectName);
    // False (and logged) when no object of that name listens.
    static bool SendMessage(const std::string& objectName, const std::string& method, const std::string& value);
};

}  // namespace mirel
