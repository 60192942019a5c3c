#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/dressup/DressPanelStage.h"

#include <memory>
#include <vector>

namespace mirel {

class CanvasGroup;
class ContestVerdict;
class DialogPK;
class DressPanel;
class GameObject;
class Image;
class NPCRole;
class RectTransform;
class ScoreShow;

// The contest on the dress panel, from the submit of the look until the scores start: the player
// steps aside, a contest background fades in with the contest sound, the opponent appears beside
// the player, and the audience's comment feed starts and keeps scrolling; when the opponent is
// revealed the score hearts fly, the verdict follows, and after the result panel the
// screenshot, share and home buttons come in. Its own parts, the
// contest background ("PKBG", just above the panel's background) and the feed
// ("UI/DialogContent"), come from "Corvel/Prefabs/Items/ContestStage" and join the panel when
// the stage is made.
class ContestStage : public DressPanelStage {
public:
    static constexpr const char* kTemplate = "Corvel/Prefabs/Items/ContestStage";
    static constexpr const char* kHeartTemplate = "Corvel/Prefabs/Fx/HeartFx";
    static constexpr int kFeedTweenId = 1000;
    static constexpr int kFirstBatch = 10;
    static constexpr float kPlayerX = -238, kPlayerScale = 0.8f;
    static constexpr float kFeedBottom = 130, kFeedTop = 355, kTallFeedTop = 400, kTallScreen = 1920;

    Image* contestBackground = nullptr;
    CanvasGroup* DialogContent_CG = nullptr;
    RectTransform* DialogContent_Rect = nullptr;
    RectTransform* dialogContent = nullptr;
    std::vector<int> ids;  // the comment keys, shuffled
    int index = kFirstBatch;  // place in ids of the latest comment
    float totalHeight = kFeedTop;
    std::unique_ptr<DialogPK> _dialogPk;
    std::unique_ptr<NPCRole> npc;
    std::unique_ptr<ContestVerdict> verdict;
    Ref<ScoreShow> scoreShow;  // on the start-up object, so that its routines outlive the panel
    bool submitted = false;

    explicit ContestStage(DressPanel& panel);
    ~ContestStage() override;
    ContestStage(const ContestStage&) = delete;
    ContestStage& operator=(const ContestStage&) = delete;

    // The submit button's handler; a contest is submitted once.
    void Submit() override;
    // The heart pool goes with the dress panel.
    void OnPanelDestroy() override;
    void StartComments();
    // Posts one comment and scrolls the feed; the scroll's end posts the next.
    void PostNextComment();
    void StopComments();
    // The opponent is revealed: the player's area dims and the score boxes come in.
    void OnPKMask();
    // The opponent has been revealed: both scores are worked out and the hearts start.
    void PlayEffectScore();
    void GameResult(bool playerWon);
    // The result panel has closed: the feed stops and the post-contest buttons come in.
    void HomeContentShowAni();
    void OnPlayerAreaTap();
    void BindHomeContent();
    // Stops listening, the opponent's model too; the dress panel calls it when destroyed.
    void Release();

private:
    void AttachParts();
    void ShowContestBackground();
    void OnPlayerMoved();
    void ReportFinish();
    ContestVerdict& Verdict();
    GameObject* HostObject() const;

    DressPanel& panel_;
    bool listening_ = false;
};

}  // namespace mirel
