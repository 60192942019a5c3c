#include "game/framework/Helper.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "game/framework/LocalClock.h"

#include <fmt/format.h>

#include <chrono>

namespace mirel {

void Helper::SetActive(CanvasGroup* group, bool shown) {
    group->setBlocksRaycasts(shown);
    group->setInteractable(true);
    group->setAlpha(shown ? 1.0f : 0.0f);
}

bool Helper::IsNewDay(std::string_view key) {
    const auto now = std::chrono::system_clock::now();
    const LocalClock::Fields yesterday = LocalClock::ToFields(now - std::chrono::hours(24));
    if (!PlayerPrefs::HasKey(key)) {
        PlayerPrefs::SetString(key, LocalClock::Format(yesterday));
        return true;
    }
    const std::string text = PlayerPrefs::GetString(key, LocalClock::Format(yesterday));
    LocalClock::Fields stored = yesterday;
    if (!LocalClock::Parse(text, stored)) {
        // Kept as it is: the next SetNewDay writes a good date.
        Log::Error(fmt::format("IsNewDay: the date stored under \"{}\" does not read as a date: \"{}\"", key, text));
        stored = yesterday;
    }
    const LocalClock::Fields today = LocalClock::ToFields(now);
    // Field by field, as the day counter always did: a later month with a smaller day also counts.
    if (stored.year < today.year) return true;
    if (stored.month < today.month) return true;
    return stored.day < today.day;
}

void Helper::SetNewDay(std::string_view key) {
    PlayerPrefs::SetString(key, LocalClock::Format(LocalClock::ToFields(std::chrono::system_clock::now())));
}

}  // namespace mirel
