/*
 * Plays the score count as two phases, the player's and then the opponent's, and ends by
 * broadcasting GameResult once. Begin spawns the hearts of both sides and starts the first phase;
 * a phase routine launches its flights at intervals, and each landing starts a CountUp that runs
 * the label up. Taps cut a phase short through Skip, which clears flags that the routines test
 * again after their waits. clickCount is shared by taps and phase ends, and so tells which side a
 * tap skips.
 */
#include "game/contest/ScoreShow.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/framework/PoolManager.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundPath.h"

#include <cmath>

namespace mirel {

namespace {

float Distance(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

// Nodes may be absent or already destroyed; those are passed over.
void Show(const Ref<GameObject>& node, bool on) {
    if (node) node->SetActive(on);
}

}  // namespace

// The nodes are stored first because SpawnHearts reads the heart template and layer from them.
// Flags, click count and running scores are not reset here, so this expects a newly made
// component.
void ScoreShow::Begin(Nodes nodes, const ContestScores& scores, bool won) {
    nodes_ = std::move(nodes);
    playerTotalScore = scores.playerTotalScore;
    npcTotalScore = scores.npcTotalScore;
    playerWon = won;
    SpawnHearts(player_, nodes_.playerPoints, scores.playerHearts, nodes_.playerScoreRect, true);
    SpawnHearts(npc_, nodes_.npcPoints, scores.npcHearts, nodes_.npcScoreRect, false);
    StartCoroutine(PlayerHeartsRoutine());
}

// Pairs points with values up to the shorter list. The flights are only prepared here; the phase
// routines launch them.
void ScoreShow::SpawnHearts(Side& side, const std::vector<Ref<GameObject>>& points, const std::vector<float>& values,
                            const Ref<GameObject>& box, bool player) {
    for (size_t i = 0; i < points.size() && i < values.size(); ++i) {
        if (!points[i] || !box || !nodes_.heart) continue;
        const Vector3 at = points[i]->transform().position();
        GameObject* heart = PoolManager::Spawn(nodes_.heart, at);
        if (!heart) continue;
        if (nodes_.heartsLayer) heart->SetParent(nodes_.heartsLayer.get(), true);
        heart->transform().setPosition(at);
        // Hearts 1400 pixels from the box get 1400 / 100 / 7 = 2.
        const float duration = Distance(at, box->transform().position()) / kPixelsPerUnit / 7;
        Ref<GameObject> ref(heart);
        const float value = values[i];
        side.hearts.push_back(ref);
        // Runs on landing. The heart is held by a Ref since it may be gone by then, and it returns
        // to the pool after its value has been handed to CountUp.
        side.flights.push_back(std::make_unique<BezierFx>(heart, box.get(), duration, [this, ref, value, player] {
            if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(SoundPath::HEARTLAND);
            StartCoroutine(CountUp(player, value));
            if (ref) PoolManager::Despawn(ref.get(), 0);
        }));
    }
}

// With six flights the last leaves after 5.4 s and the phase ends at 6.4 s. The flag is tested
// after each wait, so a skip during the wait stops further launches.
Routine ScoreShow::PlayerHeartsRoutine() {
    if (!playerFxState) co_return;
    for (auto& flight : player_.flights) {
        co_await Wait(kHeartInterval);
        if (!playerFxState) co_return;
        flight->PlayFx();
    }
    // From here a tap counts as the second one and skips the opponent's side instead of the
    // player's.
    ++clickCount;
    co_await Wait(1);
    if (!playerFxState) co_return;  // skipped meanwhile: the skip started the opponent's hearts
    Show(nodes_.heartPlayerFx, false);
    playerFxState = false;
    StartCoroutine(NpcHeartsRoutine());
}

Routine ScoreShow::NpcHeartsRoutine() {
    // Already false when a tap skipped the opponent during the last second of the player's phase;
    // JumpNpcFx then raises the result.
    if (!npcFxState) co_return;
    for (auto& flight : npc_.flights) {
        co_await Wait(kHeartInterval);
        if (!npcFxState) co_return;
        flight->PlayFx();
    }
    ++clickCount;
    co_await Wait(1);
    if (!npcFxState) co_return;
    npcFxState = false;
    Show(nodes_.heartNpcFx, false);
    RaiseResult();
}

// Adds one heart's value to the side's running score over 0.3 s: at 10 with a value of 5, the
// label runs from 10 to 15.
Routine ScoreShow::CountUp(bool player, float value) {
    // A side's phase ends 1 s after its last heart leaves, before that heart lands: only a
    // skip stops the counting, or the label would stop short of the total.
    bool& state = player ? player_.counting : npc_.counting;
    bool& adding = player ? playerAddAni : npcAddAni;
    float& current = player ? playerCurrentScore : npcCurrentScore;
    const float total = player ? playerTotalScore : npcTotalScore;
    Text* label = player ? nodes_.playerScoreTxt : nodes_.NpcScoreTxt;
    const Ref<GameObject>& glow = player ? nodes_.heartPlayerFx : nodes_.heartNpcFx;
    Side& side = player ? player_ : npc_;
    if (!state) co_return;  // a skipped side does not count

    adding = true;
    Show(glow, true);
    if (label) Tweens::Scale(label->gameObject()->transform(), 1.3f, 0.3f).SetUnscaled();
    const float target = current + value;
    // Shared with the tween's functions, so that they do not depend on this routine's frame still
    // existing.
    auto shown = std::make_shared<float>(current);
    side.count = Tweens::To([shown] { return *shown; }, [shown](float v) { *shown = v; }, target, 0.3f)
                     .SetEase(Ease::OutCubic)
                     .SetTarget(this)
                     .OnComplete([&adding] { adding = false; });
    while (adding && state) {
        if (label) label->setText(ContestScoring::StringFormat(*shown));
        co_await NextFrame();
    }
    // After a skip the remaining hearts do not land, so the label goes straight to the side's
    // total instead of this heart's target.
    if (!state) {
        if (label) label->setText(ContestScoring::StringFormat(total));
        current = total;
    } else {
        if (label) label->setText(ContestScoring::StringFormat(target));
        current = target;
    }
    Show(glow, false);
    if (label) Tweens::Scale(label->gameObject()->transform(), 1.0f, 0.1f).SetUnscaled();
}

// The first tap skips the player's hearts if their phase has not counted itself. The tap that
// brings the count to 2 skips the opponent's, whether the 1 before it came from a tap or from the
// end of the player's phase.
void ScoreShow::OnPlayerAreaTap() {
    const int before = clickCount++;
    if (before == 0) JumpPlayerFx();
    if (clickCount == 2) JumpNpcFx();
}

void ScoreShow::Skip(bool player) {
    (player ? playerFxState : npcFxState) = false;
    Side& side = player ? player_ : npc_;
    side.counting = false;
    // The count is stopped midway, so its adding flag is cleared by hand below.
    side.count.Kill();
    for (auto& flight : side.flights) flight->SetActive(false);
    (player ? playerAddAni : npcAddAni) = false;
    Text* label = player ? nodes_.playerScoreTxt : nodes_.NpcScoreTxt;
    const float total = player ? playerTotalScore : npcTotalScore;
    Ref<GameObject> glow = player ? nodes_.heartPlayerFx : nodes_.heartNpcFx;
    Ref<GameObject> labelNode(label ? label->gameObject() : nullptr);
    // The skip can leave the label partly counted and enlarged, so total and scale are set again
    // after 0.5 s. labelNode guards the plain label pointer.
    Tweens::DelayedCall(0.5f, [labelNode, label, total, glow] {
        if (!labelNode) return;
        label->setText(ContestScoring::StringFormat(total));
        labelNode->transform().setLocalScale({1, 1, 1});
        Show(glow, false);
    }).SetTarget(this);
    Show(glow, false);
}

void ScoreShow::JumpPlayerFx() {
    Skip(true);
    StartCoroutine(NpcHeartsRoutine());
}

void ScoreShow::JumpNpcFx() {
    Skip(false);
    // The total appears 0.5 s after the skip, which leaves it on view for 1 s before the verdict.
    Tweens::DelayedCall(1.5f, [this] { RaiseResult(); }).SetTarget(this);
}

void ScoreShow::RaiseResult() {
    if (refcount++ > 0) return;
    EventCenter::Broadcast(GameEventType::GameResult, playerWon);
}

}  // namespace mirel
