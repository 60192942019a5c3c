#pragma once
#include <chrono>
#include <string>

namespace mirel {

// A moment as the analytics services record it: UTC, milliseconds, "2024-05-01T08:30:00.250Z".
std::string UtcText(std::chrono::system_clock::time_point moment);
inline std::string UtcNowText() { return UtcText(std::chrono::system_clock::now()); }

}  // namespace mirel
