/*
 * Runs the contest on a dress panel from the submitted look to the closing buttons. A registered
 * maker settles the outcome and builds the stage, whose constructor attaches the background and
 * comment feed and starts listening for events. Submit moves the player aside, and the end of that
 * move creates the opponent and starts the comments. Events then drive the rest: the mask, the
 * score hearts, the result and the closing buttons, the last two through a verdict object built on
 * first use. Teardown must stop the listeners, the score routine and the comment loop, since all
 * of them can outlast a single call.
 */
#include "game/contest/ContestStage.h"

#include "engine/assets/Resources.h"
#include "engine/core/FindComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsMgr.h"
#include "game/presentation/AdaptiveBG.h"
#include "game/data/GameManager.h"
#include "game/framework/RoutineHost.h"
#include "game/contest/ContestScoring.h"
#include "game/contest/ContestVerdict.h"
#include "game/contest/DialogPK.h"
#include "game/contest/NPCRole.h"
#include "game/contest/ScoreShow.h"
#include "game/data/CommonData.h"
#include "game/data/GameItemBase.h"
#include "game/data/LoaderManager.h"
#include "game/data/PlayerPrefsData.h"
#include "game/dressup/DressPanel.h"
#include "game/dressup/Role.h"
#include "game/widgets/KeepOnScreen.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/framework/PanelController.h"
#include "game/framework/PoolManager.h"
#include "game/framework/Utility.h"
#include "game/guide/GuideCtr.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SoundPath.h"

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>

namespace mirel {

namespace {

// Empty pieces are dropped, so "a##b#" gives just "a" and "b", and an empty list gives no pieces.
std::vector<std::string> SplitHash(const std::string& list) {
    std::vector<std::string> pieces;
    std::stringstream in(list);
    std::string piece;
    while (std::getline(in, piece, '#'))
        if (!piece.empty()) pieces.push_back(piece);
    return pieces;
}

// Every dress panel gets its contest: the outcome is settled before the player dresses (the look
// only sets the size of the score), then the stage's parts join the panel.
const bool kStageMakerSet = [] {
    // Static initialisation only registers the maker; its body runs when a stage is asked for.
    // DecideOutcome comes before the stage is made, so playerWon is already set when scoring reads
    // it.
    DressPanelStage::SetMaker([](DressPanel& panel) -> std::unique_ptr<DressPanelStage> {
        ContestScoring::DecideOutcome();
        return std::make_unique<ContestStage>(panel);
    });
    return true;
}();

}  // namespace

// The prefab serves here as the key to its pool, so it is loaded from the same path that
// PlayEffectScore uses for the hearts.
void ContestStage::OnPanelDestroy() {
    if (ILoader* loader = LoaderManager::Instance()->loader.get())
        if (auto hearts = loader->LoadPrefab(kHeartTemplate)) PoolManager::DeactivatePool(*hearts);
}

ContestStage::ContestStage(DressPanel& panel) : panel_(panel) {
    AttachParts();
    EventCenter::AddListener(GameEventType::PKMask, this, &ContestStage::OnPKMask);
    EventCenter::AddListener(GameEventType::PlayEffectScore, this, &ContestStage::PlayEffectScore);
    EventCenter::AddListener(GameEventType::GameResult, this, &ContestStage::GameResult);
    EventCenter::AddListener(GameEventType::HomeContentShowAni, this, &ContestStage::HomeContentShowAni);
    if (panel_.PlayerContentButton)
        panel_.PlayerContentButton->onClick().AddListener([this] { OnPlayerAreaTap(); });
    // Tells Release that there are listeners to remove. Each AddListener above needs its matching
    // RemoveListener there.
    listening_ = true;
}

ContestStage::~ContestStage() {
    Release();
    // The scroll tween's completion calls PostNextComment on this object, so it must not outlive
    // the stage.
    Tweens::KillId(kFeedTweenId);
}

// May run twice, once from the panel and again from the destructor. The listening_ flag lets the
// listener removal and the ScoreShow's destruction happen once, whereas the opponent's Release is
// called each time and so has to bear repeating.
void ContestStage::Release() {
    if (npc) npc->Release();
    if (!listening_) return;
    listening_ = false;
    EventCenter::RemoveListener(GameEventType::PKMask, this, &ContestStage::OnPKMask);
    EventCenter::RemoveListener(GameEventType::PlayEffectScore, this, &ContestStage::PlayEffectScore);
    EventCenter::RemoveListener(GameEventType::GameResult, this, &ContestStage::GameResult);
    EventCenter::RemoveListener(GameEventType::HomeContentShowAni, this, &ContestStage::HomeContentShowAni);
    // The hearts' routines live on the start-up object: a panel that goes mid-contest ends them.
    if (scoreShow) GameObject::Destroy(scoreShow.get());
}

void ContestStage::AttachParts() {
    auto parts = Resources::LoadTemplate(kTemplate);
    if (!parts) {
        Log::Errorf("ContestStage: template '{}' not found; the contest has no background and no comment feed", kTemplate);
        return;
    }
    // The template is only a carrier: it is instantiated without a parent, its two useful children
    // are moved into the panel, and the remaining shell is destroyed below. A part must be
    // reparented before that Destroy or it goes with the shell.
    GameObject* copy = parts->Instantiate(nullptr);
    GameObject* root = panel_.panelTransform;
    if (GameObject* background = copy->Find("PKBG")) {
        background->SetParent(root, false);
        // Above the theme's background, under everything else.
        const int bg = panel_.BGRect ? panel_.BGRect->gameObject()->GetSiblingIndex() : -1;
        // A background at sibling index 2 puts the picture at 3. Without one, -1 + 1 makes it the
        // first child, behind everything else.
        background->SetSiblingIndex(bg + 1);
        contestBackground = background->GetComponent<Image>();
    }
    if (GameObject* feed = copy->Find("DialogContent")) {
        feed->SetParent(panel_.UIRect->gameObject(), false);
        feed->SetAsFirstSibling();  // the panel's controls stay on top of the bubbles
        DialogContent_Rect = &feed->transform();
        DialogContent_CG = feed->GetComponent<CanvasGroup>();
        if (GameObject* inner = feed->Find("Viewport/Content")) dialogContent = &inner->transform();
    }
    GameObject::Destroy(copy);
    if (!contestBackground) Log::Errorf("ContestStage: {} has no \"PKBG\" picture", kTemplate);
    if (!DialogContent_CG || !dialogContent)
        Log::Errorf("ContestStage: {} needs \"DialogContent\" with a CanvasGroup and \"Viewport/Content\"", kTemplate);
    // Both parts join the panel invisible. ShowContestBackground fades the picture in later, and
    // StartComments shows the feed.
    if (contestBackground) contestBackground->setAlpha(0);
    if (DialogContent_CG) DialogContent_CG->setAlpha(0);
}

void ContestStage::Submit() {
    // The button's press animation delays the call: two quick taps would start two contests.
    if (submitted) return;
    submitted = true;
    DressPanel& p = panel_;
    Tweens::AnchorMoveX(*p.backGameButton->transform(), p.outPosX, p.preTime).SetUnscaled();
    Tweens::Kill(*p.SubmitLookCG);
    // The fade may end after the group is gone, so the callback holds a Ref and tests it instead
    // of keeping a bare pointer.
    Tweens::Fade(*p.SubmitLookCG, 0.0f, 0.2f).OnComplete([cg = Ref<CanvasGroup>(p.SubmitLookCG)] {
        if (cg) cg->setBlocksRaycasts(false);
    });
    p.SubmitLookButton->setInteractable(false);
    p.modle = false;

    if (RectTransform* player = p.PlayerRect) {
        Tweens::Kill(*player);
        // The contest goes on from this completion: OnPlayerMoved creates the opponent and starts
        // the feed half a second later. Without a PlayerRect neither happens. Earlier tweens on
        // the player are killed first so that they don't pull against the move.
        Tweens::AnchorMoveX(*player, kPlayerX, 0.5f).OnComplete([this] { OnPlayerMoved(); });
        Tweens::Scale(*player, kPlayerScale, 0.4f);
    }
    ShowContestBackground();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayPK(SoundPath::PK);

    BindHomeContent();

    GuideCtr::Instance()->Guide_HideGuideFxAnyWhere();
    AnalyticsMgr::Instance()->GuideStep(8);
    ReportFinish();
}

void ContestStage::ShowContestBackground() {
    if (!contestBackground) return;
    const auto* setting = CommonData::Instance()->GlobalTable.Find("pkbg");
    std::vector<std::string> names = setting ? SplitHash((*setting)->paraml) : std::vector<std::string>{};
    // Shuffling and then taking the front name is the random choice. A setting of "a#b#c" gives
    // one of the three pictures.
    names = Utility::ShuffleList(names);
    if (names.empty()) {
        Log::Error("ContestStage: the Global setting \"pkbg\" names no contest background");
        return;
    }
    ILoader* loader = LoaderManager::Instance()->loader.get();
    contestBackground->setSprite(loader ? loader->GetABAsset<Sprite>(names.front()) : nullptr);
    // The image is still at alpha 0 here, so leaving early on a missing picture keeps the panel's
    // own background in view.
    if (!contestBackground->sprite()) {
        Log::Errorf("ContestStage: no contest background picture '{}'", names.front());
        return;
    }
    contestBackground->SetNativeSize();
    // Grown to cover the panel, never shrunk, like the theme's background.
    contestBackground->transform()->setLocalScale({1, 1, 1});
    if (auto* fit = contestBackground->gameObject()->GetComponent<AdaptiveBG>()) fit->Fit();
    Tweens::Fade(*contestBackground, 1.0f, 0.5f);
}

void ContestStage::ReportFinish() {
    GameManager* gm = GameManager::Instance();
    std::vector<int> worn;
    std::vector<BigEquipType> categories;
    // The two lists are filled together, so worn[i] is the item of categories[i].
    for (const auto& [category, item] : gm->ThumbItemDic) {
        categories.push_back(category);
        worn.push_back(item->ID);
    }
    // levelTimeTotal serves as the starting moment on the same real-time clock. The cast drops the
    // fraction: 83.9 seconds is reported as 83.
    const int seconds = static_cast<int>(Time::realtimeSinceStartup() - gm->levelTimeTotal);
    AnalyticsMgr::Instance()->ClickFinish(PlayerPrefsData::PlayCount(), worn, categories, seconds, panel_.dresstime,
                                          panel_.makeuptime);
}

// Runs when the player's sideways move ends. It settles the head badge, creates the opponent if
// there is none yet, and then starts the feed, which runs even when the opponent's template can't
// be loaded.
void ContestStage::OnPlayerMoved() {
    if (Role* player = Role::Instance; player && player->HeadImg) {
        RectTransform& badge = *player->HeadImg->transform();
        Sequence settle = Sequence::Create();
        settle.Append(Tweens::Scale(badge, 0.8f, 0.3f).SetEase(Ease::OutSine));
        settle.Append(Tweens::Scale(badge, 0.7f, 0.1f));
        settle.SetTarget(badge.gameObject());
        // From here on the models move aside and shrink: the badge stays on screen beside them.
        if (GameObject* plate = player->gameObject()->Find("Badge"); plate && !plate->GetComponent<KeepOnScreen>())
            plate->AddComponent<KeepOnScreen>();
    }
    if (!npc) {
        auto prefab = Resources::LoadTemplate(NPCRole::kTemplate);
        if (!prefab) {
            Log::Errorf("ContestStage: template '{}' not found; there is no opponent", NPCRole::kTemplate);
        } else {
            GameManager* gm = GameManager::Instance();
            GameObject* copy = prefab->Instantiate(panel_.PlayerContent);
            npc = std::make_unique<NPCRole>(copy, panel_.PlayerContent, gm->NPCHead, gm->NPCNameID, &panel_);
        }
    }
    StartComments();
}

// Shows the feed, posts a first batch at once so that it doesn't start empty, then begins the
// self-repeating loop. The ids are shuffled once here, and the loop walks that order from then on.
void ContestStage::StartComments() {
    if (!DialogContent_CG || !dialogContent) return;
    CommonData* data = CommonData::Instance();
    DialogContent_CG->setAlpha(1);
    std::vector<int> keys;
    for (const auto& [id, row] : data->dic_DialogData) keys.push_back(id);
    ids = Utility::ShuffleList(keys);
    _dialogPk = std::make_unique<DialogPK>(dialogContent, panel_.dialogTemplate);
    // A table shorter than the first batch posts what it has.
    const int first = std::min(index, static_cast<int>(ids.size()));
    for (int i = 0; i < first; ++i) _dialogPk->Chat(*data->dic_DialogData.at(ids[static_cast<size_t>(i)]), panel_.emojiTemplate);
    PostNextComment();

    const float height = panel_.UIRect->rect().height;
    if (height > kTallScreen) totalHeight = kTallFeedTop;
    // The offset is measured down from the parent's top. For a UI 1280 high it is -(1280 - 355) =
    // -925; at 2000, above the tall limit, it is -(2000 - 400) = -1600. If the feed's anchors span
    // the full height, its top edge then sits 355 or 400 above the bottom and its lower edge at
    // 130.
    DialogContent_Rect->setOffsetMax({0, -(height - totalHeight)});
    DialogContent_Rect->setOffsetMin({0, kFeedBottom});
}

// Each call posts one comment and starts one scroll, and that scroll's completion makes the next
// call, so the feed runs until the tween is killed. An extra call from elsewhere would start a
// second chain beside the first.
void ContestStage::PostNextComment() {
    if (!_dialogPk || ids.empty() || !dialogContent) return;
    CommonData* data = CommonData::Instance();
    // The integer Range gives a step of 50 to 159. Delay and duration together put roughly 0.4 to
    // 0.7 seconds between comments.
    const float step = static_cast<float>(Random::Range(50, 160));
    const float duration = Random::Range(0.2f, 0.4f);
    const float delay = Random::Range(0.2f, 0.3f);
    ++index;
    // Wraps before the lookup, so the index stays valid for short tables too. With 50 ids the
    // highest index posted here is 46, and 47 becomes 0; with a single id each call gives index 0.
    if (index >= static_cast<int>(ids.size()) - 3) index = 0;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(SoundPath::DIALOG);
    _dialogPk->Chat(*data->dic_DialogData.at(ids[static_cast<size_t>(index)]), panel_.emojiTemplate);
    Tweens::AnchorMoveY(*dialogContent, dialogContent->anchoredPosition().y + step, duration)
        .SetDelay(delay)
        .SetEase(Ease::InSine)
        .SetId(kFeedTweenId)
        .OnComplete([this] { PostNextComment(); });
}

void ContestStage::StopComments() {
    // The next comment comes only from this tween's completion, so killing it ends the chain. The
    // fixed id lets it be found without keeping a handle. The contest sound started in Submit
    // stops here as well.
    Tweens::KillId(kFeedTweenId);
    if (SoundManager* sound = SoundManager::Instance()) sound->StopPK();
}

void ContestStage::OnPKMask() {
    Image* mask = panel_.PlayerContentMask;
    // The mask starts to catch taps only once the score boxes are in.
    auto tappable = [mask = Ref<Image>(mask)] {
        if (mask) mask->setRaycastTarget(true);
    };
    if (mask) Tweens::Fade(*mask, 0.5f, 0.5f).SetDelay(0.2f);
    GameObject* scores = panel_.UIRect->gameObject()->Find("ScoreContent");
    CanvasGroup* scoreGroup = scores ? scores->GetComponent<CanvasGroup>() : nullptr;
    if (scoreGroup) Tweens::Fade(*scoreGroup, 1.0f, 0.5f).SetDelay(0.2f).OnComplete(tappable);
    else Tweens::DelayedCall(0.7f, tappable).SetTarget(mask);
}

void ContestStage::BindHomeContent() {
    GameObject* group = panel_.UIRect->gameObject()->Find("HomeContent");
    if (!group) return;
    auto bind = [&](const char* name, std::function<void()> call) {
        if (Button* button = FindComponent<Button>(group, name))
            panel_.OnClickEventForButton(button, std::move(call));
        else
            Log::Errorf("ContestStage: \"HomeContent/{}\" has no Button", name);
    };
    // Verdict() is called on the press, not while binding. Binding happens in Submit, before the
    // opponent exists, and a verdict built then would keep an empty npcModel for good.
    bind("ScreenshotButton", [this] { Verdict().OnScreenshot(); });
    bind("ShareButton", [this] { Verdict().OnShare(); });
    bind("HomeButton", [] { ContestVerdict::OnHome(); });
}

// The start-up object is preferred so that the score routines outlive the panel; the panel itself
// is the fallback. Because of that longer life, Release has to destroy the ScoreShow explicitly.
GameObject* ContestStage::HostObject() const {
    return RoutineHost::Object() ? RoutineHost::Object() : panel_.gameObject();
}

void ContestStage::PlayEffectScore() {
    if (scoreShow) return;  // one scoring per contest
    GameObject* ui = panel_.UIRect->gameObject();
    ScoreShow::Nodes nodes;
    if (Role* player = Role::Instance) nodes.playerPoints = player->fxSpawnList;
    if (npc) nodes.npcPoints = npc->fxSpawnList;
    // Fills one side's three nodes. A missing box is logged and leaves them empty, so the other
    // side can still be shown. A box that is found starts at "0" with its glow switched off.
    auto box = [&](const char* path, Ref<GameObject>& rect, Text*& label, Ref<GameObject>& glow) {
        GameObject* node = ui->Find(path);
        if (!node) {
            Log::Errorf("ContestStage: the dress panel has no \"UI/{}\"; its score is not shown", path);
            return;
        }
        rect = node;
        GameObject* text = node->Find("Text");
        label = text ? text->GetComponent<Text>() : nullptr;
        glow = node->Find("Heart");
        if (label) label->setText(ContestScoring::StringFormat(0));
        if (glow) glow->SetActive(false);
    };
    box("ScoreContent/PlayerScore", nodes.playerScoreRect, nodes.playerScoreTxt, nodes.heartPlayerFx);
    box("ScoreContent/NpcScore", nodes.npcScoreRect, nodes.NpcScoreTxt, nodes.heartNpcFx);
    PanelController* pc = PanelController::Instance();
    if (auto it = pc->panelOrders.find(PanelOrder::CanvasTips); it != pc->panelOrders.end()) nodes.heartsLayer = it->second;
    if (ILoader* loader = LoaderManager::Instance()->loader.get()) nodes.heart = loader->LoadPrefab(kHeartTemplate);
    if (!nodes.heart) Log::Errorf("ContestStage: template '{}' not found; no hearts fly", kHeartTemplate);

    // Scores are drawn once per contest: the opponent's gap is random, so a second call would give
    // different numbers. The same result goes to the labels' hearts and totals through Begin.
    const ContestScores scores = ContestScoring::PlayerScore();
    scoreShow = HostObject()->AddComponent<ScoreShow>();
    scoreShow->Begin(std::move(nodes), scores, GameManager::Instance()->playerWon);
}

void ContestStage::OnPlayerAreaTap() {
    // Taps before scoring starts have no effect, as scoreShow is still empty.
    if (scoreShow) scoreShow->OnPlayerAreaTap();
}

// Builds the verdict on first use and then returns the same one. The nodes are copied at that
// moment, so the first call must come after OnPlayerMoved has created the opponent; one that
// appears later would not be picked up.
ContestVerdict& ContestStage::Verdict() {
    if (verdict) return *verdict;
    GameObject* ui = panel_.UIRect->gameObject();
    ContestVerdict::Nodes nodes;
    nodes.winner = ui->Find("Winner");
    nodes.PlayerScoreRect = ui->Find("ScoreContent/PlayerScore");
    nodes.NpcScoreRect = ui->Find("ScoreContent/NpcScore");
    if (GameObject* scores = ui->Find("ScoreContent")) nodes.ScoreContentCG = scores->GetComponent<CanvasGroup>();
    nodes.PlayerContentMask = panel_.PlayerContentMask;
    if (panel_.PlayerRect) nodes.playerModel = panel_.PlayerRect->gameObject();
    if (npc) nodes.npcModel = npc->root;
    if (GameObject* group = ui->Find("HomeContent")) {
        nodes.homeContentCG = group->GetComponent<CanvasGroup>();
        nodes.screenshotButton = FindComponent<Button>(group, "ScreenshotButton");
        nodes.shareButton = FindComponent<Button>(group, "ShareButton");
    }
    // Width is read at this point and kept; GameResult uses half of it to work out how far the
    // score boxes slide.
    nodes.panelWidth = panel_.panelTransform->transform().rect().width;
    verdict = std::make_unique<ContestVerdict>(nodes);
    return *verdict;
}

void ContestStage::GameResult(bool playerWon) { Verdict().GameResult(playerWon); }

// The feed is hidden and its loop stopped before the buttons come in, so no further comment or
// dialog sound plays behind them.
void ContestStage::HomeContentShowAni() {
    if (DialogContent_CG) DialogContent_CG->gameObject()->SetActive(false);
    StopComments();
    Verdict().HomeContentShowAni();
}

}  // namespace mirel
