#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace mirel {

// Hands a URL or a file to the desktop's handler ("xdg-open") as one argument of its own, started
// directly and never through a shell, so nothing in the text can become a command or an option.
class DesktopOpener {
public:
    static constexpr const char* kProgram = "xdg-open";

    // The handler's argument list; empty when the target cannot be passed safely (empty, holding a
    // NUL, or starting with '-' where the handler would read it as an option).
    static std::vector<std::string> Command(std::string_view target);
    // Starts the handler without waiting for it to finish; false, with the reason logged, when the
    // target is refused or the handler could not be started.
    static bool Open(std::string_view target);
};

}  // namespace mirel
