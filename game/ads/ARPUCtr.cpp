/*
 * Keeps the revenue total directly in PrefsStore, with no copy in memory, so each addition reads
 * the stored value and writes back the sum. AddEcpm on " 0.5 " with 1.25 stored leaves 1.75.
 */
#include "game/ads/ARPUCtr.h"

#include "engine/core/Log.h"
#include "game/data/PrefsStore.h"

#include <charconv>
#include <cmath>
#include <string>

namespace mirel {

float ARPUCtr::ecpm() const { return PrefsStore::Instance()->GetFloat(kKey, 0.0f); }

void ARPUCtr::setEcpm(float value) { PrefsStore::Instance()->SetFloat(kKey, value); }

bool ARPUCtr::AddEcpm(std::string_view value) {
    std::string text(value);
    const size_t first = text.find_first_not_of(" \t\r\n");
    const size_t last = text.find_last_not_of(" \t\r\n");
    text = first == std::string::npos ? "" : text.substr(first, last - first + 1);
    float figure = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no leading blanks, hence the trimming above, and stops at the first foreign
    // character: "0.5x" parses as 0.5 but leaves ptr short of end.
    auto [ptr, ec] = std::from_chars(text.data(), end, figure);
    // A non-number (or NaN, or infinity) in the total would spoil it for every later report.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(figure)) {
        Log::Errorf("ARPUCtr: the revenue figure \"{}\" is not a number; the total stays {}", value, ecpm());
        return false;
    }
    setEcpm(ecpm() + figure);
    return true;
}

}  // namespace mirel
