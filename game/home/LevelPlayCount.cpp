#include "game/home/LevelPlayCount.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerPrefsData.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"

#include <fmt/format.h>

namespace mirel {

MIREL_COMPONENT(LevelPlayCount);

void LevelPlayCount::Load(TemplateReader& r) {
    countText = r.Get<Text>("countText");
    addButton = r.Get<Button>("addButton");
}

void LevelPlayCount::Awake() {
    if (addButton) addButton->onClick().AddListener([] { PlayerPrefsData::SetPlayCount(PlayerPrefsData::PlayCount() + 1); });
    EventCenter::AddListener(GameEventType::PlayCount, this, &LevelPlayCount::Refresh);
    listening_ = true;
    Refresh();
}

void LevelPlayCount::OnDestroy() {
    if (listening_) EventCenter::RemoveListener(GameEventType::PlayCount, this, &LevelPlayCount::Refresh);
    listening_ = false;
}

void LevelPlayCount::Refresh() {
    if (countText) countText->setText(fmt::format("Contest {}", PlayerPrefsData::PlayCount()));
}

}  // namespace mirel
