#pragma once
#include "engine/core/Object.h"

namespace mirel {

class Button;
class CanvasGroup;
class GameObject;
class Image;

// The verdict on the dress panel and what follows it: the winner takes the centre and the loser
// steps aside, the score boxes leave, the result panel opens; when it has closed, the
// screenshot, share and home buttons come in. The verdict runs once per contest.
class ContestVerdict {
public:
    struct Nodes {
        Ref<GameObject> winner;
        Ref<GameObject> PlayerScoreRect, NpcScoreRect;
        CanvasGroup* ScoreContentCG = nullptr;
        Image* PlayerContentMask = nullptr;
        Ref<GameObject> playerModel, npcModel;
        CanvasGroup* homeContentCG = nullptr;
        Button* screenshotButton = nullptr;
        Button* shareButton = nullptr;
        float panelWidth = 1080;  // the dress panel's width
    };
    static constexpr float scaleTotarget = 0.7f;  // the loser's scale

    explicit ContestVerdict(Nodes nodes) : nodes_(nodes) {}

    // The GameResult handler. Later calls in the same contest do nothing.
    void GameResult(bool playerWon);
    // The HomeContentShowAni handler.
    void HomeContentShowAni();
    // The post-contest buttons' calls.
    void OnScreenshot();
    void OnShare();
    // Back to the home screen, which starts the next contest; there is no replay.
    static void OnHome();

    int refcount = 0;

private:
    void SetButtons(bool screenshot, bool share);
    Nodes nodes_;
};

}  // namespace mirel
