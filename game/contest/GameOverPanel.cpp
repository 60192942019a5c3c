/*
 * Settles a finished contest and then plays the outcome as a timed show. OnShow stores the
 * trophies, play count and guide flag in one batch. ShowResult, called inside that batch, fills
 * `settlement`, and the later animation steps read their numbers from it rather than from the
 * saved data. What is saved therefore does not depend on the animation reaching its end. A
 * separate timer closes the panel and hands control back to the dress panel through an event.
 */
#include "game/contest/GameOverPanel.h"

#include "engine/core/FindComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsMgr.h"
#include "game/data/GameConst.h"
#include "game/data/GameManager.h"
#include "game/data/LanguageManager.h"
#include "game/data/CommonData.h"
#include "game/data/PlayerPrefsData.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/framework/MutiLanguageType.h"
#include "game/framework/PanelController.h"
#include "game/guide/GuideCtr.h"
#include "game/widgets/GroupPicture.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundPath.h"

#include <fmt/format.h>

namespace mirel {

MIREL_REGISTER_PANEL(GameOverPanel);

namespace {
// Where the slider comes to rest after sliding in from the left.
constexpr float kSliderX = 56;
}

void GameOverPanel::OnInit() {
    resourcePath = "Corvel/Prefabs/Panels/GameOverPanel";
    cacheType = CacheType::RealTime;
    panelOrder = PanelOrder::Canvas;
    // The listener is added before the template's nodes are looked up, which is why RefreshText
    // has to cope with a panel that has no panelTransform yet.
    EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, this, &GameOverPanel::RefreshText);
    listening_ = true;
}

void GameOverPanel::OnDestroy() {
    // The flag pairs each removal with one registration, so a second call, or a call without
    // OnInit, does nothing.
    if (!listening_) return;
    listening_ = false;
    EventCenter::RemoveListener(MutiLanguageType::UpdateMutiLanguage, this, &GameOverPanel::RefreshText);
}

void GameOverPanel::Inited() {
    auto rect = [&](const char* path) -> RectTransform* {
        GameObject* n = panelTransform->Find(path);
        if (!n) Log::Errorf("GameOverPanel: the template has no node '{}'", path);
        return n ? &n->transform() : nullptr;
    };
    wonPanel = panelTransform->Find("WonPanel");
    failPanel = panelTransform->Find("FailPanel");
    slider = rect("Slider");
    sliderFront = rect("Slider/FillArea/Front");
    rewardTip = rect("Slider/Tip");
    if (GameObject* n = panelTransform->Find("Slider/Progress")) progressText = n->GetComponent<Text>();
    if (GameObject* n = panelTransform->Find("Slider/Added")) addedText = n->GetComponent<Text>();
    if (GameObject* n = panelTransform->Find("Slider/Tip/Image")) rewardTipImage = n->GetComponent<Image>();
    // Everything starts hidden and the tip starts at scale 0; the delayed steps of ShowResult and
    // ProgressRoutine bring them in.
    if (wonPanel) wonPanel->SetActive(false);
    if (failPanel) failPanel->SetActive(false);
    if (slider) slider->gameObject()->SetActive(false);
    if (rewardTip) rewardTip->setLocalScale({0, 0, 0});
    RefreshText();
}

void GameOverPanel::RefreshText() {
    LanguageManager* texts = LanguageManager::Instance();
    if (!panelTransform) return;
    // Both titles are set whichever banner will show, so a language change during the show needs
    // no knowledge of the outcome.
    if (Text* title = FindComponent<Text>(panelTransform, "WonPanel/Title")) title->setText(texts->GetText(kWonTextId));
    if (Text* title = FindComponent<Text>(panelTransform, "FailPanel/Title")) title->setText(texts->GetText(kLostTextId));
}

void GameOverPanel::OnShow(const PanelPara&) {
    GameManager* game = GameManager::Instance();
    const CommonData* data = CommonData::Instance();
    game->rewardCountForwon = TrophyResult::GlobalInt(data->GlobalTable, "winPoint", game->rewardCountForwon);
    game->rewardCountForFail = TrophyResult::GlobalInt(data->GlobalTable, "losePoint", game->rewardCountForFail);
    goal = TrophyResult::Goal(game->CountryID, data->dic_Country);
    // This must come before the settlement, while the saved count is still the old one. The
    // counter later runs from that number to the new one.
    if (progressText) progressText->setText(TrophySettlement::ProgressText(PlayerPrefsData::TrophyCount(), goal));

    {
        // The contest's result is one commit: a crash at any moment leaves the progress before
        // the contest or after it, never trophies without the play count that marks them paid.
        PlayerPrefs::Batch result;
        if (game->playerWon) ShowWon();
        else ShowLost();

        // These copies are valid only after ShowWon or ShowLost, which fill `settlement`.
        rewardReached = settlement.rewardReached;
        tipRow = settlement.tipRow;
        if (tipRow && rewardTipImage) GroupPicture::Show(rewardTipImage, "Road", tipRow->ZhuXianTu, false);

        // The result is reported with the count before the increase: with 4 contests stored, 4 is
        // reported and 5 is saved.
        AnalyticsMgr::Instance()->Result(PlayerPrefsData::PlayCount(), game->playerWon);
        PlayerPrefsData::SetPlayCount(PlayerPrefsData::PlayCount() + 1);
        PlayerPrefsData::SetIsGuideComplete(true);
        result.Commit();
    }

    // The close comes before the broadcast, so the home buttons are called in once the panel has
    // been told to go. The lambda captures nothing and works through the singletons, so it does
    // not touch the panel it closes.
    Tweens::DelayedCall(kSelfCloseSeconds, [] {
        PanelController::Instance()->Close(kPanelName);
        EventCenter::Broadcast(GameEventType::HomeContentShowAni);
        GuideCtr::Instance()->Guide_ShowGoHomePanel();
    }).SetTarget(this);
}

void GameOverPanel::ShowWon() { ShowResult(true); }
void GameOverPanel::ShowLost() { ShowResult(false); }

// Slides the fill instead of resizing it. At fraction 0.25 x is 0.75 * -531 = -398.25, and at 1 it
// is 0. The fraction is not clamped here.
void GameOverPanel::PlaceFill(float fraction) {
    if (sliderFront) sliderFront->setAnchoredPosition({(1 - fraction) * oriFrontX, sliderFront->anchoredPosition().y});
}

// Stores the new trophies, then schedules the show, in seconds from opening: banner and sound at
// 1, fireworks for a win and the slider's move at 2.5, slider in place at 2.9, ProgressRoutine at
// 3.9. The bar and counter take 0.2 each and the tip starts 0.5 later, so it is fully grown at
// about 5.1, before the panel closes at 7. Lengthening a step eats into that margin.
void GameOverPanel::ShowResult(bool won) {
    GameManager* game = GameManager::Instance();
    const CommonData* data = CommonData::Instance();
    // Read before SetTrophyCount overwrites it; both the starting fill and the settlement need the
    // old count.
    const int before = PlayerPrefsData::TrophyCount();
    // A goal of 0 or less shows a full bar and avoids dividing by zero.
    PlaceFill(goal > 0 ? static_cast<float>(before) / static_cast<float>(goal) : 1.0f);
    settlement = TrophyResult::Settle(before, won ? game->rewardCountForwon : game->rewardCountForFail,
                                      game->CountryID, data->dic_Country, data->dic_TrophyRoad,
                                      PlayerPrefsData::GetRewardID());
    PlayerPrefsData::SetTrophyCount(settlement.after);
    if (addedText) addedText->setText(fmt::format("+{}", settlement.added));

    GameObject* banner = won ? wonPanel : failPanel;
    // The trophies are already stored at this point, so a template without a slider loses the show
    // but not the reward.
    if (!slider) return;
    const float bannerWidth = banner ? banner->transform().sizeDelta().x : 0;
    // Parks the slider left of the banner. For a banner 900 wide, x is -450 - 500 = -950.
    slider->setAnchoredPosition({-bannerWidth / 2 - 500, slider->anchoredPosition().y});

    Ref<GameObject> bannerRef(banner);
    Tweens::DelayedCall(1, [this, bannerRef, won] {
        slider->gameObject()->SetActive(true);
        if (bannerRef) bannerRef->SetActive(true);
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(won ? SoundPath::JBWINNER : SoundPath::LOSE);
    }).SetTarget(this);
    if (won && wonPanel) {
        if (GameObject* fireworks = wonPanel->Find("lihua")) {
            fireworks->SetActive(false);
            Ref<GameObject> ref(fireworks);
            Tweens::DelayedCall(2.5f, [ref] {
                if (ref) ref->SetActive(true);
            }).SetTarget(this);
        }
    }
    const float fraction = settlement.toFraction;
    Tweens::AnchorMoveX(*slider, kSliderX, 0.4f).SetDelay(2.5f).SetEase(Ease::OutBack).OnComplete([this, fraction] {
        Tweens::DelayedCall(1, [this, fraction] { ProgressRoutine(fraction); }).SetTarget(this);
    });
}

// Runs three steps in a chain, each started by the end of the one before: the fill slides, the
// number counts up, and the tip grows if a reward calls for it.
void GameOverPanel::ProgressRoutine(float fraction) {
    const float from = settlement.fromFraction;
    // Keeps the fill and the tip on the bar: a fraction of 1.2 ends at 1.
    const float to = fraction < 0 ? 0 : fraction > 1 ? 1 : fraction;
    // The value is shared because the tween's getter and setter go on using it after this method
    // has returned.
    auto fill = std::make_shared<float>(from);
    PlaceFill(from);
    Tweens::To([fill] { return *fill; }, [this, fill](float v) { *fill = v; PlaceFill(v); }, to, 0.2f)
        .SetEase(Ease::Linear)
        .SetTarget(this)
        .OnComplete([this, to] {
            auto count = std::make_shared<float>(static_cast<float>(settlement.before));
            Tweens::To([count] { return *count; },
                       [this, count](float v) {
                           *count = v;
                           // The cast drops the fraction, so between 30 and 40 a value of 34.9
                           // shows as 34.
                           if (progressText) progressText->setText(settlement.ProgressText(static_cast<int>(v)));
                       },
                       static_cast<float>(settlement.after), 0.2f)
                .SetEase(Ease::Linear)
                .SetTarget(this)
                .OnComplete([this, to] {
                    // Writes the exact final count, so the text does not depend on how the last
                    // float step was cut.
                    if (progressText) progressText->setText(settlement.ProgressText(settlement.after));
                    if (!settlement.showTip || !rewardTip) return;
                    Tweens::DelayedCall(0.5f, [this, to] {
                        // Puts the tip above the end of the fill: at 0.5, x is -266 + 266 = 0. It
                        // is placed while still at scale 0, so the jump is not seen.
                        rewardTip->setAnchoredPosition({tipBaseX + tipTravel * to, rewardTip->anchoredPosition().y});
                        Tweens::Scale(*rewardTip, 1.0f, 0.3f).SetEase(Ease::OutCubic);
                    }).SetTarget(this);
                });
        });
}

}  // namespace mirel
