/*
 * Plays the end of a contest on nodes handed over by the stage. GameResult clears away the scores
 * and mask, brings the winning model to the middle and opens the result panel; HomeContentShowAni
 * later pops in the button group, whose buttons lead to the screenshot, share and home handlers.
 * Much of the work finishes in delayed callbacks, so these hold Refs to the nodes and test them
 * first, as the panel may be gone by then.
 */
#include "game/contest/ContestVerdict.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/contest/GameOverPanel.h"
#include "game/analytics/AnalyticsMgr.h"
#include "game/framework/PanelController.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/ScreenShootUti.h"

namespace mirel {

void ContestVerdict::GameResult(bool playerWon) {
    // The counter lets only the first result through; a repeat would open the result panel again
    // and restart the moves.
    if (refcount++ > 0) return;
    Ref<GameObject> winner = nodes_.winner;
    Tweens::DelayedCall(0.5f, [winner] {
        if (winner) winner->SetActive(true);
    });
    // The longest move below ends after 0.4 + 0.5 = 0.9 seconds, so the panel opens on a settled
    // scene.
    Tweens::DelayedCall(1.5f, [] { PanelController::Instance()->Open<GameOverPanel>(); });

    // With a panel 1080 wide the boxes head for -840 and 840, that is 300 beyond half the width on
    // each side.
    const float half = nodes_.panelWidth / 2;
    if (nodes_.PlayerScoreRect)
        Tweens::AnchorMoveX(nodes_.PlayerScoreRect->transform(), -300 - half, 0.5f).SetDelay(0.4f);
    if (nodes_.NpcScoreRect) Tweens::AnchorMoveX(nodes_.NpcScoreRect->transform(), 300 + half, 0.5f).SetDelay(0.4f);
    if (CanvasGroup* group = nodes_.ScoreContentCG) {
        Ref<GameObject> node(group->gameObject());
        Tweens::Fade(*group, 0, 0.4f).OnComplete([node] {
            if (node) node->SetActive(false);
        });
    }
    if (Image* mask = nodes_.PlayerContentMask) {
        Ref<GameObject> node(mask->gameObject());
        Tweens::Fade(*mask, 0, 0.5f).SetDelay(0.4f).OnComplete([node, mask] {
            if (node) mask->setRaycastTarget(false);
        });
    }
    GameObject* player = nodes_.playerModel.get();
    GameObject* npc = nodes_.npcModel.get();
    // The pose needs both models. Without an opponent the player stays put, though the steps above
    // have already been started.
    if (!player || !npc) return;
    if (playerWon) {
        Tweens::AnchorMoveX(npc->transform(), 400, 0.2f);
        Tweens::Scale(npc->transform(), scaleTotarget, 0.2f);
        // Last among its siblings, the winning player is drawn over them.
        player->SetAsLastSibling();
        Tweens::AnchorMoveX(player->transform(), 45, 0.2f);
    } else {
        Tweens::AnchorMoveX(npc->transform(), 45, 0.2f);
        Tweens::AnchorMoveX(player->transform(), -400, 0.2f);
        Tweens::Scale(player->transform(), scaleTotarget, 0.2f);
    }
}

void ContestVerdict::HomeContentShowAni() {
    CanvasGroup* group = nodes_.homeContentCG;
    if (!group) return;
    GameObject* node = group->gameObject();
    node->SetActive(true);
    // The group pops from 0 to 1.1 and back to 1 in 0.3 seconds. Input stays off until the 0.2
    // second fade ends, so a half-visible button can't be pressed.
    node->transform().setLocalScale({0, 0, 0});
    Ref<GameObject> ref(node);
    Tweens::Scale(node->transform(), 1.1f, 0.2f).OnComplete([ref] {
        if (ref) Tweens::Scale(ref->transform(), 1.0f, 0.1f);
    });
    group->setAlpha(0);
    group->setInteractable(false);
    group->setBlocksRaycasts(false);
    Tweens::Fade(*group, 1, 0.2f).OnComplete([group, ref] {
        if (!ref) return;
        group->setInteractable(true);
        group->setBlocksRaycasts(true);
    });
}

void ContestVerdict::OnHome() {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopDressBGM();
    PanelController::Instance()->Open("HomePanel");
    PanelController::Instance()->Close("DressPanel");
    AnalyticsMgr::Instance()->GuideStep(9);
}

void ContestVerdict::SetButtons(bool screenshot, bool share) {
    if (nodes_.screenshotButton) nodes_.screenshotButton->setInteractable(screenshot);
    if (nodes_.shareButton) nodes_.shareButton->setInteractable(share);
}

// Two callbacks are passed: the first locks and hides the button group, the second brings it back.
// Both test the node before using any member, since the verdict may go with the panel. Without a
// group they do nothing, but the screenshot is still requested.
void ContestVerdict::OnScreenshot() {
    CanvasGroup* group = nodes_.homeContentCG;
    Ref<GameObject> node(group ? group->gameObject() : nullptr);
    ScreenShootUti::Instance()->ScreenShoot(
        [this, node] {
            if (!node) return;  // the dress panel is gone
            SetButtons(false, false);
            node->SetActive(false);
        },
        [this, node] {
            if (!node) return;
            node->SetActive(true);
            // The buttons stay locked for another half second after they reappear. The call is
            // tied to the node through its target because it uses this object.
            Tweens::DelayedCall(0.5f, [this] { SetButtons(true, true); }).SetTarget(node.get());
        });
}

// Follows the same hide and show pattern as OnScreenshot, but locks only the share button and
// frees it as soon as the group is back.
void ContestVerdict::OnShare() {
    CanvasGroup* group = nodes_.homeContentCG;
    Ref<GameObject> node(group ? group->gameObject() : nullptr);
    ScreenShootUti::Instance()->ShareScreenShoot(
        [this, node] {
            if (!node) return;
            if (nodes_.shareButton) nodes_.shareButton->setInteractable(false);
            node->SetActive(false);
        },
        [this, node] {
            if (!node) return;
            node->SetActive(true);
            if (nodes_.shareButton) nodes_.shareButton->setInteractable(true);
        });
}

}  // namespace mirel
