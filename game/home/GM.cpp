/*
 * Drives a small tool panel with a trophy readout, language buttons and a fold button, and opens
 * the debug console beside it. A language tap is broadcast as an event and comes back through this
 * component's own listener, which hands it to LanguageManager; the same event sent from elsewhere
 * is therefore handled here too.
 */
#include "game/home/GM.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/PlayerPrefsData.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/data/LanguageManager.h"
#include "game/home/DebugConsole.h"

#include <fmt/format.h>

namespace mirel {

MIREL_COMPONENT(GM);

void GM::Load(TemplateReader& r) {
    content = r.Node("content");
    contentButton = r.Get<Button>("contentButton");
    trophyText = r.Get<Text>("trophyText");
    chineseButton = r.Get<Button>("chineseButton");
    englishButton = r.Get<Button>("englishButton");
    traditionalButton = r.Get<Button>("traditionalButton");
}

void GM::Awake() {
    if (contentButton) contentButton->onClick().AddListener([this] { PressContentButton(); });
    // The value is captured by copy because it must outlive this call. MutiLanguageType serves
    // twice in the broadcast: as the event's key and as the language it carries.
    auto language = [](Button* button, MutiLanguageType value) {
        if (button) button->onClick().AddListener([value] { EventCenter::Broadcast(MutiLanguageType::LoadMutiLanguage, value); });
    };
    language(chineseButton, MutiLanguageType::language_Chinese);
    language(englishButton, MutiLanguageType::language_English);
    language(traditionalButton, MutiLanguageType::language_ChineseTraditional);
    EventCenter::AddListener(MutiLanguageType::LoadMutiLanguage, this, &GM::OnLoadMutiLanguage);
    // The handler takes no argument and reads the count from PlayerPrefsData.
    EventCenter::AddListener(GameEventType::Trophy, this, &GM::ShowTrophies);
    listening_ = true;
    // Fills in the count now, as the event has not yet been heard.
    ShowTrophies();
}

// Not in Awake: a template's trial copy, made when the template is first read, wakes too.
void GM::Start() { DebugConsole::Open(gameObject()->parent()); }

void GM::OnDestroy() {
    // Removes the listeners only if Awake added them.
    if (!listening_) return;
    listening_ = false;
    EventCenter::RemoveListener(MutiLanguageType::LoadMutiLanguage, this, &GM::OnLoadMutiLanguage);
    EventCenter::RemoveListener(GameEventType::Trophy, this, &GM::ShowTrophies);
}

void GM::PressContentButton() {
    if (content) content->SetActive(!content->activeSelf());
}

void GM::ShowTrophies() {
    if (trophyText) trophyText->setText(fmt::format("Trophies {}", PlayerPrefsData::TrophyCount()));
}

void GM::OnLoadMutiLanguage(MutiLanguageType language) { LanguageManager::Instance()->OnLoadMutiLanguage(language); }

}  // namespace mirel
