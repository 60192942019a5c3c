/*
 * A tap reads the stored trophy count, adds the template's count and writes the sum back; without
 * a Button on the same node the component does nothing.
 */
#include "game/home/GMAddTrophy.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/data/PlayerPrefsData.h"

namespace mirel {

MIREL_COMPONENT(GMAddTrophy);

void GMAddTrophy::Load(TemplateReader& r) { count = r.Int("count", count); }

void GMAddTrophy::Awake() {
    if (auto* button = gameObject()->GetComponent<Button>())
        button->onClick().AddListener([this] { PlayerPrefsData::SetTrophyCount(PlayerPrefsData::TrophyCount() + count); });
}

}  // namespace mirel
