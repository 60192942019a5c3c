#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/contest/ContestScoring.h"
#include "game/presentation/BezierFx.h"

#include <memory>
#include <vector>

namespace mirel {

class GameObject;
class Template;
class Text;

// The counting of the contest scores: six hearts rise from each model and fly into its score
// box, which counts up as each lands, first the player's, then the opponent's; then GameResult is
// raised with the outcome. Taps on the player area skip ahead. It lives on a long-lived object
// (the start-up one) so that its routines outlast panel changes.
class ScoreShow : public Component {
public:
    // What the dress panel hands over: the models' heart points, the score boxes with their
    // labels and glows, and the heart template.
    struct Nodes {
        std::vector<Ref<GameObject>> playerPoints, npcPoints;
        Ref<GameObject> playerScoreRect, npcScoreRect;
        Text* playerScoreTxt = nullptr;
        Text* NpcScoreTxt = nullptr;
        Ref<GameObject> heartPlayerFx, heartNpcFx;
        Ref<GameObject> heartsLayer;  // where the hearts fly (the tips layer)
        std::shared_ptr<Template> heart;
    };
    static constexpr float kHeartInterval = 0.9f;
    // World units are canvas pixels; a heart's duration value is its distance in hundreds of
    // pixels divided by 7.
    static constexpr float kPixelsPerUnit = 100;

    void Begin(Nodes nodes, const ContestScores& scores, bool playerWon);
    void OnPlayerAreaTap();

    float playerTotalScore = 0, npcTotalScore = 0;
    float playerCurrentScore = 0, npcCurrentScore = 0;
    bool playerFxState = true, npcFxState = true;
    bool playerAddAni = false, npcAddAni = false;
    bool playerWon = false;
    int clickCount = 0;
    int refcount = 0;  // verdicts raised: only the first counts
    const char* TypeName() const override { return "ScoreShow"; }

private:
    struct Side {
        std::vector<std::unique_ptr<BezierFx>> flights;
        std::vector<Ref<GameObject>> hearts;
        Tween count;
        bool counting = true;  // false once the side was skipped
    };
    void SpawnHearts(Side& side, const std::vector<Ref<GameObject>>& points, const std::vector<float>& values,
                     const Ref<GameObject>& box, bool player);
    Routine PlayerHeartsRoutine();
    Routine NpcHeartsRoutine();
    Routine CountUp(bool player, float value);
    void JumpPlayerFx();
    void JumpNpcFx();
    void Skip(bool player);
    void RaiseResult();
    Nodes nodes_;
    Side player_, npc_;
};

}  // namespace mirel
