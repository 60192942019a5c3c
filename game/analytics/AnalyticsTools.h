#pragma once
#include <string>

namespace mirel {

// Events for the installed app-analytics adapter; nothing happens while none is installed.
class AnalyticsTools {
public:
    static void EventTrack(const std::string& name);
    static void EventTrack(const std::string& name, const std::string& parameter, const std::string& value);
};

}  // namespace mirel
