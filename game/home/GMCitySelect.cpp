#include "game/home/GMCitySelect.h"

#include "engine/app/FrameLoop.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Selectable.h"
#include "game/data/GameManager.h"
#include "game/data/CommonData.h"
#include "game/contest/HeadAni.h"
#include "game/data/PlayerPrefsData.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/framework/PanelController.h"
#include "game/home/GM.h"
#include "game/home/GameLoadingPanel.h"
#include "game/widgets/GroupPicture.h"

#include <string>

namespace mirel {

MIREL_COMPONENT(GMCitySelect);

namespace {

struct PendingContest {
    bool waiting = false;
    int country = 0, theme = 0;
};
PendingContest& Pending() {
    static PendingContest p;
    return p;
}

void StartWhenLoadingCloses(std::string panel) {
    if (panel != GameLoadingPanel::kPanelName || !Pending().waiting) return;
    Pending().waiting = false;
    EventCenter::RemoveListener(PanelEventType::PanelClose, &StartWhenLoadingCloses);
    const auto* theme = CommonData::Instance()->dic_ThemeData.Find(Pending().theme);
    // A contest the flag cannot start ends the run: a script after it would play the wrong screen.
    if (!theme) {
        FrameLoop::RequestExit(2, fmt::format("--start-contest: there is no theme {} in Table/Country", Pending().theme));
        return;
    }
    if ((*theme)->cityID != Pending().country) {
        FrameLoop::RequestExit(2, fmt::format("--start-contest: theme {} belongs to country {}, not {}", Pending().theme,
                                              (*theme)->cityID, Pending().country));
        return;
    }
    GMCitySelect::StartContest(Pending().country, Pending().theme);
}

}  // namespace

void GMCitySelect::Load(TemplateReader& r) {
    country = r.Int("country", country);
    theme = r.Int("theme", theme);
    gm = r.Get<GM>("gm");
}

void GMCitySelect::Awake() {
    if (auto* button = gameObject()->GetComponent<Button>()) button->onClick().AddListener([this] { OnClick(); });
}

void GMCitySelect::OnClick() {
    if (gm) gm->PressContentButton();
    StartContest(country, theme);
}

void GMCitySelect::StartContest(int countryId, int themeId) {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    // A contest started from here skips the match screen: its opponent is drawn as that screen's is.
    const std::vector<int> avatars = HeadAni::OpponentAvatars();
    manager->NPCHeadID = avatars.empty() ? 0 : avatars[static_cast<size_t>(Random::Range(0, static_cast<int>(avatars.size())))];
    manager->NPCHead = GroupPicture::Get("profile", std::to_string(manager->NPCHeadID));
    manager->CountryID = countryId;
    manager->themeID = themeId;
    PanelController* pc = PanelController::Instance();
    // Until there is a VS screen, do at once what it does at its end: the home screen gives way
    // to a fresh dress panel.
    if (!PanelController::IsPanelType("VSPanel")) {
        pc->Close("DressPanel");
        pc->Close("MatchPanel");
        pc->Close("HomePanel");
        pc->Open("DressPanel");
        return;
    }
    pc->Open("VSPanel");
    pc->Close("DressPanel");
}

void GMCitySelect::StartContestAfterLoading(int countryId, int themeId) {
    if (!Pending().waiting) EventCenter::AddListener(PanelEventType::PanelClose, &StartWhenLoadingCloses);
    Pending() = {true, countryId, themeId};
}

}  // namespace mirel
