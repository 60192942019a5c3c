/*
 * One tween sequence, built when the panel is shown, drives the whole screen: its callbacks reveal
 * the title and the bar, start the percentage text and finally call HandOver. OnShow also queues
 * pictures, Update steps that queue once a frame, and HandOver flushes it before the home panel
 * opens. The percentage is computed from the fill's current position, so text and bar cannot drift
 * apart.
 */
#include "game/home/GameLoadingPanel.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/PictureQueue.h"
#include "game/data/PlayerPrefsData.h"
#include "game/framework/PanelController.h"
#include "game/guide/GuidePanel.h"
#include "game/home/HomePanel.h"

#include <cmath>

#include <fmt/format.h>

namespace mirel {

MIREL_REGISTER_PANEL(GameLoadingPanel);

void GameLoadingPanel::OnInit() {
    resourcePath = "Corvel/Prefabs/Panels/GameLoadingPanel";
    cacheType = CacheType::RealTime;
    panelOrder = PanelOrder::CanvasTips;
}

void GameLoadingPanel::Inited() {
    // Any of these lookups may give null. The sequence leaves out the steps of a missing node, so
    // the hand-over still comes without it.
    logo = panelTransform->Find("ENLogo");
    logoLight = logo ? logo->Find("Mask/light") : nullptr;
    GameObject* title = logo ? logo->Find("Mirel") : nullptr;
    logoTitle = title ? title->GetComponent<Image>() : nullptr;
    sliderContent = panelTransform->Find("SliderContent");
    sliderGroup = sliderContent ? sliderContent->GetComponent<CanvasGroup>() : nullptr;
    loadingBar = sliderContent ? sliderContent->Find("Slider") : nullptr;
    sliderIcon = sliderContent ? sliderContent->Find("Player") : nullptr;
    loadingFill = loadingBar ? loadingBar->Find("Mask/Front") : nullptr;
    // On the bar's middle, outside the fill's mask: the whole number shows from 0% on.
    GameObject* progress = loadingBar ? loadingBar->Find("Percent") : nullptr;
    loadingProgressTxt = progress ? progress->GetComponent<Text>() : nullptr;

    if (logo) logo->SetActive(true);
    // Only the title's image is switched off, not its node; the callback at 0.8 s switches it on
    // just as the pop begins.
    if (logoTitle) logoTitle->setEnabled(false);
    if (loadingBar) loadingBar->SetActive(false);
    if (loadingProgressTxt) loadingProgressTxt->setText("0%");
}

void GameLoadingPanel::OnShow(const PanelPara&) {
    PlaySequence();
    PictureQueue* queue = PictureQueue::Instance();
    // The home template is loaded here only to queue its pictures; if it cannot be loaded, nothing
    // is queued and the sequence runs on.
    if (auto home = Resources::LoadTemplate(HomePanel::kTemplatePath)) queue->WarmTemplate(*home);
    // The guide opens over the home screen at the hand-over while the tutorial is due.
    if (PlayerPrefsData::IsGuide() && !PlayerPrefsData::IsGuideComplete())
        if (auto guide = Resources::LoadTemplate(GuidePanel::kTemplate)) queue->WarmTemplate(*guide);
}

void GameLoadingPanel::Update() { PictureQueue::Instance()->Step(); }

void GameLoadingPanel::PlaySequence() {
    Sequence seq = Sequence::Create();
    if (logoLight) seq.Insert(0.3f, Tweens::AnchorMoveX(logoLight->transform(), 502, 0.5f).SetEase(Ease::Linear));
    if (logoTitle) {
        RectTransform& title = *logoTitle->transform();
        seq.InsertCallback(0.8f, [this] {
            if (logoTitle) logoTitle->setEnabled(true);
        });
        seq.Insert(0.8f, Tweens::Scale(title, 1.1f, 0.2f).SetEase(Ease::OutCubic));
        seq.Insert(1.0f, Tweens::Scale(title, 1.0f, 0.1f));
    }
    if (loadingBar) {
        seq.InsertCallback(1.1f, [this] { loadingBar->SetActive(true); });
        seq.Insert(1.1f, Tweens::Scale(loadingBar->transform(), 1.0f, 0.3f));
    }
    if (logo) seq.Insert(1.1f, Tweens::AnchorMoveY(logo->transform(), 702, 0.3f).SetDelay(0.1f));
    if (sliderIcon) {
        seq.Insert(1.4f, Tweens::Scale(sliderIcon->transform(), 1.1f, 0.3f));
        seq.Insert(1.7f, Tweens::Scale(sliderIcon->transform(), 1.0f, 0.1f));
    }
    // The fill runs from 1.8 s to 3.8 s at constant speed, so the percentage climbs evenly; 3.8 s
    // is also where the slider's closing tweens are inserted.
    if (loadingFill) seq.Insert(1.8f, Tweens::AnchorMoveX(loadingFill->transform(), 0, 2.0f).SetEase(Ease::Linear));
    seq.InsertCallback(1.8f, [this] { StartProgress(); });
    if (sliderContent) {
        seq.Insert(3.8f, Tweens::Scale(sliderContent->transform(), 0.0f, 0.5f).SetDelay(0.2f));
        if (sliderGroup) seq.Insert(3.8f, Tweens::Fade(*sliderGroup, 0.0f, 0.4f).SetDelay(0.2f));
    }
    seq.InsertCallback(kHandOverTime, [this] { HandOver(); });
    // The callbacks capture this, so the sequence must not outlive the panel; it carries the panel
    // as its target.
    seq.SetTarget(this);
}

std::string GameLoadingPanel::ProgressText(float fillX) {
    // With a travel of 994, x = -497 gives |994 - 497| / 994 * 100 = 50. The inner fabs makes the
    // sign of x irrelevant, and the outer one keeps an overshoot from going negative: -1000 gives
    // 0.6, shown as 1%.
    const double percent = std::fabs(oriPosX - std::fabs(fillX)) / oriPosX * 100.0;
    // No decimals, halves rounded away from zero.
    return fmt::format("{}%", std::llround(percent));
}

void GameLoadingPanel::StartProgress() {
    // A routine already running is stopped first, so two never write the same text.
    if (progressRoutine) StopCoroutine(progressRoutine);
    progressRoutine = StartCoroutine(WriteProgress());
}

Routine GameLoadingPanel::WriteProgress() {
    // The loop has no end of its own: after 100% it goes on writing the same text each frame until
    // Destroy stops it. A missing fill or text ends it at once.
    while (loadingFill && loadingProgressTxt) {
        loadingProgressTxt->setText(ProgressText(loadingFill->transform().anchoredPosition().x));
        co_await NextFrame();
    }
}

void GameLoadingPanel::HandOver() {
    // The guide flag is cleared before it is read below, so a player who has finished the tutorial
    // does not get the guide again.
    if (PlayerPrefsData::IsGuideComplete()) PlayerPrefsData::SetIsGuide(false);
    PanelController* pc = PanelController::Instance();
    // A picture still decoding is waited for rather than decoded a second time by the opening.
    PictureQueue::Instance()->Flush();
    // Home opens before this panel closes, and the guide opens last to lie above home. A contest
    // waiting for this panel's close relies on home having been opened already.
    pc->Open(HomePanel::kPanelName);
    Close();
    if (PlayerPrefsData::IsGuide()) pc->Open("GuidePanel");
}

void GameLoadingPanel::Destroy(PanelBase* panel, const std::string& name) {
    // The routine reads the fill and writes the text every frame, so it has to stop before the
    // base class takes the panel down.
    if (progressRoutine) StopCoroutine(progressRoutine);
    progressRoutine = {};
    PanelBase::Destroy(panel, name);
}

}  // namespace mirel
