#pragma once
#include <string_view>

namespace mirel {

class CanvasGroup;

// Showing and hiding through a canvas group, and the once-a-day rule.
class Helper {
public:
    // Shown: visible and taking input; hidden: invisible and letting input through.
    static void SetActive(CanvasGroup* group, bool shown);
    // True once a new calendar day has begun since the date stored under key (and on first ask).
    static bool IsNewDay(std::string_view key);
    // Stores the current local date and time under key.
    static void SetNewDay(std::string_view key);
};

}  // namespace mirel
