/*
 * Shows the stored play count with its outcome and lets two buttons change it. The buttons write
 * to PlayerPrefsData without touching the label; Refresh redraws it when the PlayCount event
 * arrives, and once from Awake for the first value.
 */
#include "game/home/LevelPlayCount.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/CommonData.h"
#include "game/data/PlayerPrefsData.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"

#include <fmt/format.h>

#include <algorithm>

namespace mirel {

MIREL_COMPONENT(LevelPlayCount);

void LevelPlayCount::Load(TemplateReader& r) {
    countText = r.Get<Text>("countText");
    previousButton = r.Get<Button>("previousButton");
    nextButton = r.Get<Button>("nextButton");
}

void LevelPlayCount::Awake() {
    if (previousButton)
        previousButton->onClick().AddListener(
            [] { PlayerPrefsData::SetPlayCount(std::max(1, PlayerPrefsData::PlayCount() - 1)); });
    if (nextButton) nextButton->onClick().AddListener([] { PlayerPrefsData::SetPlayCount(PlayerPrefsData::PlayCount() + 1); });
    EventCenter::AddListener(GameEventType::PlayCount, this, &LevelPlayCount::Refresh);
    listening_ = true;
    Refresh();
}

void LevelPlayCount::OnDestroy() {
    // Awake sets the flag, so a widget that never woke has no listener to remove.
    if (listening_) EventCenter::RemoveListener(GameEventType::PlayCount, this, &LevelPlayCount::Refresh);
    listening_ = false;
}

std::string LevelPlayCount::Label(int playCount) {
    const auto& outcomes = CommonData::Instance()->dic_WinLose;
    // With 10 rows, contest 14 reads row 10. An empty table gives row 0, and when no row is found
    // the count is shown without an outcome.
    const int row = std::min(playCount, static_cast<int>(outcomes.size()));
    const auto* found = outcomes.Find(row);
    if (!found) return fmt::format("{}", playCount);
    return fmt::format("{} {}", playCount, (*found)->result ? "成功" : "失败");
}

void LevelPlayCount::Refresh() {
    if (countText) countText->setText(Label(PlayerPrefsData::PlayCount()));
}

}  // namespace mirel
