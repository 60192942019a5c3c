/*
 * Shows the search for an opponent and then a spin through the country's themes, ending with the
 * start button. Inited picks the country and theme at once and keeps them in GameManager; the spin
 * merely comes to rest on that choice. The opponent's head drives the rest: when its search ends,
 * OnOpponentFound moves the heads, fades in the strip and starts SpinRoutine, which brings in the
 * button. The themes already played live in GameManager too, so they outlast this panel.
 */
#include "game/contest/MatchPanel.h"

#include "engine/core/FindComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsMgr.h"
#include "game/data/GameManager.h"
#include "game/contest/HeadAni.h"
#include "game/widgets/ScrollView.h"
#include "game/data/CommonData.h"
#include "game/data/PlayerPrefsData.h"
#include "game/framework/EventCenter.h"
#include "game/data/LanguageManager.h"
#include "game/framework/MutiLanguageType.h"
#include "game/framework/PanelController.h"
#include "game/guide/GuideCtr.h"
#include "game/widgets/PanelPopIn.h"

#include <algorithm>
#include <stdexcept>

namespace mirel {

MIREL_REGISTER_PANEL(MatchPanel);

namespace {


}  // namespace

MatchPanel::MatchPanel() = default;
MatchPanel::~MatchPanel() = default;

void MatchPanel::OnInit() {
    resourcePath = kResourcePath;
    cacheType = CacheType::RealTime;
    panelOrder = PanelOrder::Canvas;
    EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, this, &MatchPanel::InitText);
    listening_ = true;
}

// Called from both OnDestroy and Destroy, whichever comes first; the flag turns the second call
// into nothing.
void MatchPanel::StopListening() {
    if (!listening_) return;
    listening_ = false;
    EventCenter::RemoveListener(MutiLanguageType::UpdateMutiLanguage, this, &MatchPanel::InitText);
}

void MatchPanel::OnDestroy() {
    StopListening();
    PanelBase::OnDestroy();
}

void MatchPanel::Destroy(PanelBase* panel, const std::string& name) {
    // Stops listening before the base class takes the panel down, so a language change cannot
    // reach InitText on a panel whose nodes are going.
    StopListening();
    PanelBase::Destroy(panel, name);
}

void MatchPanel::Inited() {
    GameObject* root = panelTransform;
    BGRect = &RequireNode(root, "BG").transform();
    TitleText = &RequireComponent<Text>(root, "BG/TitleText");
    StartButton = &RequireComponent<Button>(root, "BG/StartButton");
    StartButtonText = &RequireComponent<Text>(root, "BG/StartButton/Text");
    HeadContent = &RequireNode(root, "BG/HeadContent").transform();
    CityContent = &RequireNode(root, "BG/CityContent").transform();
    CityContent_CG = &RequireComponent<CanvasGroup>(root, "BG/CityContent");
    _scrollView = &RequireComponent<ScrollView>(root, "BG/CityContent");
    cityBannerObj = _scrollView->cityBanner;

    HeadContent->setAnchoredPosition({HeadContent->anchoredPosition().x, SpawnPosY});
    playerHead = std::make_unique<HeadAni>(&RequireNode(root, "BG/HeadContent/PlayerHead"));
    playerHead->ShowPlayerHead();
    otherHead = std::make_unique<HeadAni>(&RequireNode(root, "BG/HeadContent/OtherHead"));
    // The handler must be set before the search starts, since the end of the search is what moves
    // the panel on.
    otherHead->onFound = [this] { OnOpponentFound(); };
    otherHead->SearchOpponent(timerHeadFind);

    // Needs _scrollView, which it fills with the chosen country's themes.
    PickCountryAndTheme();
    InitText();
    StartButton->onClick().AddListener([this] { OnStartButton(); });
}

void MatchPanel::OpenAnimation() {
    PanelBase::OpenAnimation();
    PanelPopIn::Play(BGRect ? BGRect->gameObject() : nullptr);
}

void MatchPanel::InitText() {
    LanguageManager* texts = LanguageManager::Instance();
    // Also runs on a language change, so the title is chosen from the current state; otherwise a
    // change after the search would bring back the searching text.
    if (TitleText) TitleText->setText(texts->GetText(opponentFound_ ? kFoundTextId : kSearchingTextId));
    if (StartButtonText) StartButtonText->setText(texts->GetText(10001));
}

// The country is that of the highest unlock count the player has reached. With themes opening at
// 0, 50 and 120 and 70 trophies, the search from the end stops at 50. If none is reached,
// CountryID keeps its value.
void MatchPanel::PickCountryAndTheme() {
    CommonData* data = CommonData::Instance();
    GameManager* gm = GameManager::Instance();
    std::vector<std::shared_ptr<ThemeData>> rows;
    for (const auto& [id, row] : data->dic_ThemeData) rows.push_back(row);
    // Stable: of two themes opening at the same count, the later row decides.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->unlock < b->unlock; });
    const int trophies = PlayerPrefsData::TrophyCount();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (trophies >= (*it)->unlock) {
            gm->CountryID = (*it)->cityID;
            break;
        }
    // The played list belongs to one country, so a new country starts with an empty one.
    if (gm->appearCountryID != gm->CountryID) {
        gm->appearTheme.clear();
        gm->appearCountryID = gm->CountryID;
    }
    std::vector<int> themes;
    if (const auto* country = data->dic_Country.Find(gm->CountryID))
        for (const auto& theme : *country) themes.push_back(theme->ID);
    CurrentCountryThemeCount = static_cast<int>(themes.size());
    PickTheme(themes);
    // Looked up after PickTheme, because the guide call there may have a say in the theme. The
    // index is -1 when the theme is not in this country's list.
    auto at = std::find(themes.begin(), themes.end(), gm->themeID);
    currentThemeIDIndex = at == themes.end() ? -1 : static_cast<int>(at - themes.begin());
    std::vector<BaseItemData> items;
    for (int id : themes) items.push_back({id});
    _scrollView->UpdateData(std::move(items));
    // The spin counts its steps back from cell 0, so the strip has to start there.
    _scrollView->SelectCell(0);
}

// Draws at random until it hits a theme not yet played in this country, so each comes up once
// before any repeats.
void MatchPanel::PickTheme(const std::vector<int>& themes) {
    GameManager* gm = GameManager::Instance();
    auto& played = gm->appearTheme;
    if (themes.empty()) {
        Log::Errorf("MatchPanel: country {} has no theme in Table/Country", gm->CountryID);
        return;
    }
    // Once as many have been played as there are themes, the list is emptied; with nothing left to
    // draw, the loop below would never end.
    if (played.size() >= themes.size()) played.clear();
    // In the guide the list is emptied too: if the guide call sets the same theme on each pass, a
    // list that already held it would keep the loop running forever.
    if (PlayerPrefsData::IsGuide()) played.clear();
    do {
        gm->themeID = themes[static_cast<size_t>(Random::Range(0, static_cast<int>(themes.size())))];
        GuideCtr::Instance()->GUide_SetCountryAndTheme();
    } while (std::find(played.begin(), played.end(), gm->themeID) != played.end());
    played.push_back(gm->themeID);
}

void MatchPanel::OnOpponentFound() {
    opponentFound_ = true;
    InitText();
    // The steps below run later, one after another, and the panel may have been destroyed in
    // between, so each checks the Ref before touching a member.
    Ref<MatchPanel> self(this);
    Tweens::DelayedCall(kHeadsMoveDelay, [self] {
        if (!self || !self->HeadContent) return;
        Tweens::AnchorMoveY(*self->HeadContent, self->TargetPosY, kHeadsMoveTime).OnComplete([self] {
            if (!self) return;
            Tweens::Fade(*self->CityContent_CG, 1.0f, kStripFadeTime).OnComplete([self] {
                if (self) self->StartCoroutine(self->SpinRoutine());
            });
        });
    }).SetTarget(this);
}

Routine MatchPanel::SpinRoutine() {
    // Whole rounds less the theme's index, because the strip steps backwards. With 5 themes, 3
    // rounds and index 2 that is 13 steps; 13 back from cell 0 on a looping strip of 5 is cell 2.
    scrollCount = CurrentCountryThemeCount * CycleAniCount - currentThemeIDIndex;
    while (refCount < scrollCount) {
        _scrollView->SelectPrevCell();
        ++refCount;
        // True on the last step only, so the button is scheduled once, and its delay runs from
        // that step.
        if (refCount >= scrollCount) {
            Tweens::DelayedCall(kStartButtonDelay, [self = Ref<MatchPanel>(this)] {
                if (self) self->ShowStartButton();
            }).SetTarget(this);
        }
        co_await Wait(spinStepWait);
    }
}

void MatchPanel::ShowStartButton() {
    GameObject* button = StartButton->gameObject();
    // The button is made active before the pop-in and the guide step, which both work on a button
    // that is on show.
    button->SetActive(true);
    PanelPopIn::Play(button);
    GuideCtr::Instance()->Guide_MatchButton();
}

void MatchPanel::OnStartButton() {
    // The tutorial's contest starts once: a second tap must not open a second VS screen.
    if (PlayerPrefsData::IsGuide()) StartButton->setInteractable(false);
    PanelController::Instance()->Open("VSPanel");
    AnalyticsMgr::Instance()->GuideStep(2);
}

}  // namespace mirel
