/*
 * Animation event handlers that swap the panels and the music around the dress-up stage.
 */
#include "game/contest/AniEvent.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/framework/PanelController.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundPath.h"

namespace mirel {

// The event macros take the method names, so renaming a handler means changing its entry here too.
MIREL_COMPONENT(AniEvent);
MIREL_ANIMATION_EVENT(AniEvent, Event);
MIREL_ANIMATION_EVENT(AniEvent, PlayDressBGM);
MIREL_ANIMATION_EVENT(AniEvent, CloseVSPanel);

void AniEvent::Event() {
    PanelController* pc = PanelController::Instance();
    pc->Close("HomePanel");
    pc->Close("MatchPanel");
    pc->Open("DressPanel");
}

void AniEvent::PlayDressBGM() {
    SoundManager* sound = SoundManager::Instance();
    // Without a sound manager the event passes silently, and the panel events do not depend on it.
    if (!sound) return;
    sound->PauseBGM();
    sound->PlayDressBGM(SoundPath::DRESSBGM);
}

void AniEvent::CloseVSPanel() {
    Log::Info("Close Vs Panel");
    PanelController::Instance()->Close("VSPanel");
}

}  // namespace mirel
