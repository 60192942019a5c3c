/*
 * Runs the screen on which the player dresses and makes up the model for a contest. OnInit
 * registers the listeners and starts the edit timer; Inited then binds the widgets, builds menus,
 * item lists, cells and model, and joins the contest stage. From there button handlers move the
 * screen between dressing, make-up and preview with tweens. Menus, lists and cells wrap pooled
 * copies: the panel owns the wrappers while the game manager's dictionaries serve for lookup, so
 * closing has to empty the copies, return them to their pools and clear the dictionaries.
 */
#include "game/dressup/DressPanel.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/ContentJson.h"
#include "engine/assets/Resources.h"
#include "engine/core/FindComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/analytics/RewardScene.h"
#include "game/analytics/AnalyticsMgr.h"
#include "game/data/GameConst.h"
#include "game/data/GameManager.h"
#include "game/data/CommonData.h"
#include "game/data/LoaderManager.h"
#include "game/dressup/BigEquipTypeContent.h"
#include "game/data/PictureQueue.h"
#include "game/dressup/DressUpMananger.h"
#include "game/dressup/LittleItem.h"
#include "game/dressup/LittleTypeContent.h"
#include "game/dressup/MakeUpToolsContent.h"
#include "game/dressup/MenuBigEquipItem.h"
#include "game/dressup/Role.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/framework/Helper.h"
#include "game/data/LanguageManager.h"
#include "game/framework/MutiLanguageType.h"
#include "game/framework/PanelController.h"
#include "game/guide/GuideCtr.h"
#include "game/framework/Pool.h"
#include "game/framework/PoolManager.h"
#include "game/presentation/AdaptiveBG.h"
#include "game/presentation/SoundManager.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

namespace mirel {

MIREL_REGISTER_PANEL(DressPanel);

namespace {

// The contest's effect and heart templates: their pools go with the panel.
constexpr const char* kEffectTemplates[] = {"Corvel/Prefabs/Emoji/2001", "Corvel/Prefabs/Emoji/2002",
                                            "Corvel/Prefabs/Emoji/2003", "Corvel/Prefabs/Emoji/2004",
                                            "Corvel/Prefabs/Emoji/2005", "Corvel/Prefabs/Emoji/2006",
                                            "Corvel/Prefabs/Emoji/2104"};
constexpr const char* kDialogTemplate = "Corvel/Prefabs/Items/Dialog";
constexpr const char* kEmojiTemplate = "Corvel/Prefabs/Items/Emjoi";

ILoader* Loader() { return LoaderManager::Instance()->loader.get(); }

// Takes a copy from the pool and puts it under parent at scale 1. It returns null when the pool
// gives none: BuildMenus treats that as fatal for a menu area, while a menu cell, item list or
// item cell is just left out.
GameObject* Spawn(const std::shared_ptr<Template>& prefab, GameObject* parent) {
    GameObject* copy = PoolManager::Spawn(prefab, {0, 0, 0}, 0);
    if (!copy) return nullptr;
    copy->SetParent(parent, false);
    copy->transform().setLocalScale({1, 1, 1});
    return copy;
}

void ClearSprite(GameObject* node, const char* path) {
    if (auto* image = FindComponent<Image>(node, path)) image->setSprite(nullptr);
}

// A failed lookup is logged and the label keeps its former text, so one bad ID does not stop the
// other labels from being set.
void SetText(Text* text, int id) {
    if (!text) return;
    try {
        text->setText(LanguageManager::Instance()->GetText(id));
    } catch (const std::exception& e) {
        Log::Errorf("DressPanel: text {}: {}", id, e.what());
    }
}

}  // namespace

// The pictures the panel's own template names (frames, buttons, bars) are kept for the run: the
// panel opens every contest, and its template is read afresh each time (every panel's close drops
// the template caches, and reading a template builds a trial copy), which would otherwise decode
// each of them twice per opening.
void DressPanel::KeepTemplatePictures() {
    static std::string root;
    static std::vector<std::shared_ptr<Sprite>> kept;
    // The set is reused as long as the resource root is the same. An empty set is not taken as a
    // result, so a load that found nothing is tried again at the next opening.
    if (root == Resources::root() && !kept.empty()) return;
    root = Resources::root();
    kept.clear();
    auto text = Resources::LoadText(kResourcePath);
    if (!text) return;
    nlohmann::json tree = ContentJson::TryParse(*text);
    // A lambda cannot name itself, so walk receives itself as its first argument. It collects
    // string values under "sprite" at any depth of the tree, and pictures that do not load are
    // passed over.
    auto walk = [&](auto&& self, const nlohmann::json& node) -> void {
        if (node.is_object()) {
            if (auto it = node.find("sprite"); it != node.end() && it->is_string())
                if (auto sprite = Resources::LoadSpriteRef(it->get<std::string>())) kept.push_back(std::move(sprite));
            for (const auto& [key, value] : node.items()) self(self, value);
        } else if (node.is_array()) {
            for (const auto& value : node) self(self, value);
        }
    };
    walk(walk, tree);
}

void DressPanel::OnInit() {
    KeepTemplatePictures();
    resourcePath = kResourcePath;
    cacheType = CacheType::RealTime;
    panelOrder = PanelOrder::Canvas;
    // These three registrations must match the removals in StopListening, pair for pair. They are
    // made before the widgets are bound, so a handler can run while the widget pointers are still
    // null.
    EventCenter::AddListener(MutiLanguageType::UpdateMutiLanguage, this, &DressPanel::InitText);
    EventCenter::AddListener(PoolRecycle::RecycleBigEquipTypeItem, this, &DressPanel::ReleasePooledContent);
    EventCenter::AddListener(GameEventType::PreViewState, this, &DressPanel::OnPreviewState);
    listening_ = true;
    GameManager::Instance()->gameScene = GameScene::Dresspanel;
    StartCountEditTime();
    AnalyticsMgr::Instance()->RewardedVideoEntryAdScenario(RewardScene::dresspanelreward);
    AnalyticsMgr::Instance()->InterstitialEntryAdScenario(InsertScene::dresspanelinsert);
}

// Destroy and OnDestroy both call this; the flag makes the second call do nothing.
void DressPanel::StopListening() {
    if (!listening_) return;
    listening_ = false;
    EventCenter::RemoveListener(MutiLanguageType::UpdateMutiLanguage, this, &DressPanel::InitText);
    EventCenter::RemoveListener(PoolRecycle::RecycleBigEquipTypeItem, this, &DressPanel::ReleasePooledContent);
    EventCenter::RemoveListener(GameEventType::PreViewState, this, &DressPanel::OnPreviewState);
}

void DressPanel::OnDestroy() {
    // A panel taken down with the scene never ran Destroy: nobody may call it afterwards.
    StopListening();
    // CloseAnimation clears the queue as well; this covers a teardown that skips it.
    PictureQueue::Instance()->Clear();
    PanelBase::OnDestroy();
}

// The order matters: InitComponent fills the pointers and templates that the next three calls use,
// and the contest stage is made from a panel that already has its menus, cells and model.
void DressPanel::Inited() {
    InitComponent();
    InitText();
    InitButtonOnClick();
    BuildDressUp();
    // The contest stage settles the outcome and joins its parts to the panel now; the submit
    // button starts it.
    contest = DressPanelStage::Make(*this);
    if (!contest) Log::Error("DressPanel: no contest stage is linked in; the look cannot be submitted");
    // Wired here and not in InitButtonOnClick because it depends on the contest. Without a stage a
    // click does nothing.
    OnClickEventForButton(SubmitLookButton, [this] {
        if (contest) contest->Submit();
    });
    GuideCtr::Instance()->Guide_DressFirstItemButton();
}

// Widgets fetched with RequireNode and RequireComponent arrive as references, so the other methods
// use them without a null test. The Image and Button of PlayerContent are looked up with plain
// GetComponent and may be null.
void DressPanel::InitComponent() {
    GameObject* root = panelTransform;
    auto node = [&](const char* path) { return &RequireNode(root, path); };
    BG = &RequireComponent<Image>(root, "BG");
    BGRect = &BG->gameObject()->transform();
    BGFit = &RequireComponent<AdaptiveBG>(root, "BG");
    UIRect = &node("UI")->transform();
    PlayerContent = node("PlayerContent");
    PlayerContentMask = PlayerContent->GetComponent<Image>();
    PlayerContentButton = PlayerContent->GetComponent<Button>();
    Left = &node("UI/Left")->transform();
    auto button = [&](const char* path) { return &RequireComponent<Button>(root, path); };
    auto text = [&](const char* path) { return &RequireComponent<Text>(root, path); };
    backGameButton = button("UI/Left/BackGameButton");
    backButton = button("UI/Left/BackButton");
    SettingButton = button("UI/Left/SettingButton");
    BottomContent = &node("UI/Bottom")->transform();
    RightContent = &node("UI/Right")->transform();
    MakeUpButton = button("UI/Right/MakeUpButton");
    DressUpButton = button("UI/Right/DressUpButton");
    PreViewButton = button("UI/PreViewButton");
    PreViewRect = PreViewButton->transform();
    PreViewBtnTxt = text("UI/PreViewButton/Text");
    ExitMaskPanel = node("UI/ExitMaskPanel");
    ExitPanel_CG = &RequireComponent<CanvasGroup>(root, "UI/ExitMaskPanel/ExitPanel");
    ExitPanel_Title = text("UI/ExitMaskPanel/ExitPanel/Title");
    ExitPanel_ContentTxt = text("UI/ExitMaskPanel/ExitPanel/ContentTxt");
    ExitPanel_CloseButton = button("UI/ExitMaskPanel/ExitPanel/CloseButton");
    ExitPanel_Close_Txt = text("UI/ExitMaskPanel/ExitPanel/CloseButton/Text");
    ExitPanel_OK = button("UI/ExitMaskPanel/ExitPanel/OKButton");
    ExitPanel_OK_Txt = text("UI/ExitMaskPanel/ExitPanel/OKButton/Text");
    SubmitLookButton = button("UI/SubmitLookButton");
    SubmitLookCG = &RequireComponent<CanvasGroup>(root, "UI/SubmitLookButton");
    SubmitLookTxt = text("UI/SubmitLookButton/Text");
    _makeUpToolsContent = &RequireComponent<MakeUpToolsContent>(root, "UI/MakeUp");
    MakeUpOperationContent = _makeUpToolsContent->transform();

    GameManager* gm = GameManager::Instance();
    const float panelWidth = root->transform().rect().width;
    // Screen width over panel width: a screen 1080 wide with a panel 720 wide gives 1.5. A panel
    // without a width gives 1 instead of a division by zero.
    gm->ScaleOffset = panelWidth > 0 ? static_cast<float>(UISystem::Get().screenWidth()) / panelWidth : 1.0f;

    ILoader* loader = Loader();
    if (!loader) throw std::runtime_error("DressPanel: no asset loader");
    const auto* theme = CommonData::Instance()->dic_ThemeData.Find(gm->themeID);
    // The theme's row is needed for the background below, so an unknown theme ends the opening
    // here.
    if (!theme) throw std::runtime_error(fmt::format("DressPanel: theme {} is not in Table/Country", gm->themeID));
    // A full-screen picture takes longer to decode than the rest of the build: it comes on the
    // panel's first frame, over a plain backdrop until then.
    PictureQueue* pictures = PictureQueue::Instance();
    // The clear has to come before the background is requested, or it would drop that request too.
    pictures->Clear();
    BG->setSprite(nullptr);
    BG->setColor(kBackdrop);
    // The picture can arrive after the panel has gone, so the reference is tested before any
    // member is used. Without a sprite the plain backdrop stays. Fit comes last, once native size
    // and scale 1 are set.
    pictures->Request(BG, "", (*theme)->SceneID, [self = Ref<DressPanel>(this)](Image& bg) {
        if (!self || !bg.sprite()) return;
        bg.setColor(Color::White());
        bg.SetNativeSize();
        self->BGRect->setLocalScale({1, 1, 1});
        self->BGFit->Fit();
    });

    // For templates the panel cannot be built without. The two bubble templates below are loaded
    // without it and may stay null, which ReleasePooledContent allows for.
    auto need = [&](const char* path) {
        auto t = loader->LoadPrefab(path);
        if (!t) throw AssetError(fmt::format("DressPanel: template '{}' not found", path));
        return t;
    };
    playerTemplate = need(Role::kTemplate);
    littleTypeContentTemplate = need(LittleTypeContent::kTemplate);
    bigTypeContentTemplate = need(BigEquipTypeContent::kTemplate);
    littleItemTemplate = need(LittleItem::kTemplate);
    menuItemTemplate = need(MenuBigEquipItem::kTemplate);
    // The contest's bubbles: not needed until the look is submitted.
    dialogTemplate = loader->LoadPrefab(kDialogTemplate);
    emojiTemplate = loader->LoadPrefab(kEmojiTemplate);

    _makeUpToolsContent->Init();
    BottomContent->setAnchoredPosition({BottomContent->anchoredPosition().x, GameConst::DownOffsetY});
    Left->setOffsetMax({0, 0});
    if (GameObject* score = root->Find("UI/ScoreContent")) score->transform().setAnchoredPosition({0, GameConst::VSBarY});
    // Holds the moment the panel was ready, in real time since startup, and not a duration.
    gm->levelTimeTotal = static_cast<float>(Time::realtimeSinceStartup());
}

// Also the handler for UpdateMutiLanguage, so it must remain repeatable: each run sets the fixed
// labels again from the language manager.
void DressPanel::InitText() {
    SetText(PreViewBtnTxt, 10023);
    SetText(ExitPanel_Title, 10049);
    SetText(ExitPanel_OK_Txt, 10240);
    SetText(ExitPanel_Close_Txt, 10239);
    SetText(ExitPanel_ContentTxt, 10038);
    SetText(SubmitLookTxt, 10022);
}

void DressPanel::InitButtonOnClick() {
    OnClickEventForButton(MakeUpButton, [this] { OnMakeUpButton(); });
    OnClickEventForButton(DressUpButton, [this] { OnDressUpButton(); });
    OnClickEventForButton(PreViewButton, [this] { OnPreviewButton(); });
    OnClickEventForButton(backGameButton, [this] { OnBackToEditButton(); });
    OnClickEventForButton(backButton, [this] { OpenExitDialog(); });
    OnClickEventForButton(ExitPanel_CloseButton, [this] { CloseExitDialog(); });
    OnClickEventForButton(ExitPanel_OK, [this] { ConfirmExit(); });
    OnClickEventForButton(SettingButton, [this] { OpenSettings(); });
}

// The picture queue advances by one step per frame from here; the background requested in
// InitComponent arrives this way.
void DressPanel::Update() { PictureQueue::Instance()->Step(); }

// Builds in order of dependence: unlocks are applied before the theme's categories are selected,
// the category lists drive the menus and item lists, and the model is dressed last.
void DressPanel::BuildDressUp() {
    GameManager* gm = GameManager::Instance();
    DressUpMananger* wardrobe = DressUpMananger::Instance();
    wardrobe->ResetVisitState();
    wardrobe->ApplyTrophyUnlocks();
    wardrobe->SelectThemeCategories(BigType, DressBigType, MakeBigType);
    // Must come before BuildItemCells, which looks up the list of each category and makes no cells
    // where there is none.
    BuildMenus();
    wardrobe->BuildThemeItemLists(DressBigType, MakeBigType);
    BuildItemCells();
    ShowModeMenus(MenuContent::DressUp);

    GameObject* player = playerTemplate->Instantiate(PlayerContent);
    PlayerRect = &player->transform();
    PlayerRect->setAnchoredPosition(kDressViewPos);
    PlayerRect->setLocalScale({kDressViewScale, kDressViewScale, kDressViewScale});
    // Tested before the role is used below; a player template without one cannot be dressed.
    if (!player->GetComponent<Role>()) throw AssetError(fmt::format("{}: the root has no Role", Role::kTemplate));


    // The model is invisible for its first two seconds: its pictures need not hold up the opening.
    Role* role = player->GetComponent<Role>();
    role->HoldPictures(true);
    // The default outfit goes on between the two HoldPictures calls, so the hold covers these
    // pieces and is lifted right after them.
    wardrobe->WearDefaultOutfit(DressBigType, MakeBigType);
    role->HoldPictures(false);
    // Asks whether the theme has a menu cell for dresses, so it can be answered only after
    // BuildMenus. IsLookReady lowers its demand to one piece when there is none.
    isdress = gm->dic_MenuBigEquipItem.count(BigEquipType::Dress) > 0;
    wardrobe->LoadDefaultIdLists(isdress);
}

// Makes one menu area per mode, a menu cell per category and an item list per category. Index 0 is
// dressing and index 1 is make-up, in both areas and modes.
void DressPanel::BuildMenus() {
    CommonData* data = CommonData::Instance();
    GameObject* right = RightContent->gameObject();
    BigEquipTypeContent* areas[2] = {};
    const MenuContent modes[2] = {MenuContent::DressUp, MenuContent::MakeUp};
    for (int i = 0; i < 2; ++i) {
        GameObject* copy = Spawn(bigTypeContentTemplate, right);
        if (!copy) throw std::runtime_error("DressPanel: no menu area copy");
        // The constructor enters the area in dic_BigEquipTypeContent, where ShowModeMenus finds
        // it.
        menuAreas_.push_back(std::make_unique<BigEquipTypeContent>(copy, modes[i]));
        areas[i] = menuAreas_.back().get();
    }
    for (BigEquipType category : DressBigType) {
        // at() throws for a category without a record in the table, so no cell is made with a
        // missing record.
        auto* record = data->dic_DressUpEquipTypeData.at(static_cast<int>(category)).get();
        if (GameObject* copy = Spawn(menuItemTemplate, areas[0]->content))
            menuCells_.push_back(std::make_unique<MenuBigEquipItem>(copy, record));
    }
    for (BigEquipType category : MakeBigType) {
        auto* record = data->dic_MakeUpEquipTypeData.at(static_cast<int>(category)).get();
        if (GameObject* copy = Spawn(menuItemTemplate, areas[1]->content))
            menuCells_.push_back(std::make_unique<MenuBigEquipItem>(copy, record));
    }
    // Run once the cells of both areas exist, since the content height is the sum of the cells
    // present at that moment.
    areas[0]->ArrangeCells();
    areas[1]->ArrangeCells();
    GameObject* bottom = BottomContent->gameObject();
    // Both modes share the bottom strip: the lists of the dressing and the make-up categories hang
    // under the same parent.
    auto addList = [&](GameBigTypeDataBase* record) {
        if (GameObject* copy = Spawn(littleTypeContentTemplate, bottom))
            itemLists_.push_back(std::make_unique<LittleTypeContent>(copy, record));
    };
    for (BigEquipType category : DressBigType) addList(data->dic_DressUpEquipTypeData.at(static_cast<int>(category)).get());
    for (BigEquipType category : MakeBigType) addList(data->dic_MakeUpEquipTypeData.at(static_cast<int>(category)).get());
}

void DressPanel::BuildItemCells() {
    GameManager* gm = GameManager::Instance();
    // Generic because dressing and make-up items are different record types; the body is compiled
    // once for each.
    auto build = [&](BigEquipType category, const auto& items) {
        auto list = gm->dic_LittleEquipTypeContent.find(category);
        if (list == gm->dic_LittleEquipTypeContent.end() || !list->second->content) return;
        // An empty category is only logged: its list stays in place without cells.
        if (items.empty()) Log::Errorf("DressPanel: theme {} offers no {} item", gm->themeID, EnumMemberName(category));
        // CellOrder works on base pointers, so the items are copied into a vector of those and
        // keep their owners.
        std::vector<GameItemBase*> order(items.begin(), items.end());
        for (GameItemBase* item : DressUpMananger::CellOrder(std::move(order))) {
            GameObject* copy = Spawn(littleItemTemplate, list->second->content);
            if (!copy) continue;
            using Record = std::remove_pointer_t<typename std::decay_t<decltype(items)>::value_type>;
            // The cast back to the concrete record holds as long as CellOrder returns nothing but
            // pointers it was given.
            itemCells_.push_back(std::make_unique<LittleItem>(copy, static_cast<Record*>(item)));
            list->second->AddCell(itemCells_.back().get());
        }
        list->second->ArrangeCells();
    };
    for (BigEquipType category : DressBigType) build(category, gm->dic_DressItemData[category]);
    for (BigEquipType category : MakeBigType) build(category, gm->dic_MakeItemData[category]);
}

// Shows the menu of one mode and hides the other. An area that is not registered is passed over,
// so the switch buttons are still set.
void DressPanel::ShowModeMenus(MenuContent mode) {
    GameManager* gm = GameManager::Instance();
    const bool makeUp = mode == MenuContent::MakeUp;
    if (auto it = gm->dic_BigEquipTypeContent.find(MenuContent::DressUp); it != gm->dic_BigEquipTypeContent.end())
        Helper::SetActive(it->second->_canvasGroup, !makeUp);
    if (auto it = gm->dic_BigEquipTypeContent.find(MenuContent::MakeUp); it != gm->dic_BigEquipTypeContent.end())
        Helper::SetActive(it->second->_canvasGroup, makeUp);
    // The button offers the other mode: while dressing the make-up button shows, and the reverse.
    MakeUpButton->gameObject()->SetActive(!makeUp);
    DressUpButton->gameObject()->SetActive(makeUp);
}

// Moves and scales the model to the view of a mode. It does nothing until BuildDressUp has made
// the model. The tweens use unscaled time, so a changed time scale does not slow them.
void DressPanel::MoveModelTo(MenuContent mode, float duration) {
    if (!PlayerRect) return;
    const bool makeUp = mode == MenuContent::MakeUp;
    // Quick switching between modes can start a new move during the last one; the old tweens are
    // stopped so that two do not pull on the model.
    Tweens::Kill(*PlayerRect);
    Tweens::Scale(*PlayerRect, makeUp ? kMakeUpViewScale : kDressViewScale, duration).SetEase(Ease::Linear).SetUnscaled();
    Tweens::AnchorMove(*PlayerRect, makeUp ? kMakeUpViewPos : kDressViewPos, duration).SetEase(Ease::Linear).SetUnscaled();
    // Zoomed in on the face, the badge beside the head would hang off the screen's edge.
    if (Role* role = Role::Instance; role && role->badge) {
        Tweens::Kill(*role->badge);
        Tweens::Fade(*role->badge, makeUp ? 0.0f : 1.0f, duration).SetUnscaled();
    }
}

void DressPanel::StartCountEditTime() {
    // A preview left within one tick finds the old coroutine still waiting. It would see modle
    // true again and count beside the new one, doubling the time.
    if (counter_) StopCoroutine(counter_);
    counter_ = StartCoroutine(CountEditTime());
}

// Adds a tick to the time of the active mode and then waits for it, so a tick that is broken off
// counts in full. The loop ends by itself when the preview sets modle to false.
Routine DressPanel::CountEditTime() {
    while (modle) {
        if (dressModel) dresstime += kTick;
        else if (makeModle) makeuptime += kTick;
        co_await Wait(kTick);
    }
}

// Slides the right column out, swaps the menus while it is out of view and slides it back in.
// Meanwhile the model moves to the make-up view.
void DressPanel::OnMakeUpButton() {
    GameManager* gm = GameManager::Instance();
    MoveModelTo(MenuContent::MakeUp, scaleTime);
    // CountEditTime picks the counter by these two flags, so they have to change together.
    dressModel = false;
    makeModle = true;
    // Set at once, although the menus swap only when the column is out: a preview or a return from
    // it in the meantime must already see the new mode.
    gm->currentMenuContent = MenuContent::MakeUp;
    Tweens::Kill(*RightContent);
    Tweens::AnchorMoveX(*RightContent, kRightHiddenX, moveRightContentTime)
        .SetUnscaled()
        .OnComplete([self = Ref<DressPanel>(this)] {
            // The callback runs after the slide, by which time the panel may have been closed.
            if (!self) return;
            self->ShowModeMenus(MenuContent::MakeUp);
            Tweens::AnchorMoveX(*self->RightContent, kRightShownX, self->moveRightContentTime).SetUnscaled().OnComplete([] {
                GuideCtr::Instance()->Guide_MakeUpBigMenuLip();
            });
        });
    GuideCtr::Instance()->Guide_HideGuideFx();
    AnalyticsMgr::Instance()->GuideStep(5);
    // The theme may not offer the default make-up category, in which case there is no menu cell to
    // switch.
    if (auto it = gm->dic_MenuBigEquipItem.find(gm->CurrentDefaultMakeBigEquipType); it != gm->dic_MenuBigEquipItem.end())
        it->second->SwitchToMake();
}

// The counterpart of OnMakeUpButton with the same slide out, swap and slide in. It also broadcasts
// MakeUpContentAni with false, because the make-up mode is being left.
void DressPanel::OnDressUpButton() {
    GameManager* gm = GameManager::Instance();
    dressModel = true;
    makeModle = false;
    EventCenter::Broadcast(GameEventType::MakeUpContentAni, false);
    gm->currentMenuContent = MenuContent::DressUp;
    Tweens::Kill(*RightContent);
    Tweens::AnchorMoveX(*RightContent, kRightHiddenX, moveRightContentTime)
        .SetUnscaled()
        .OnComplete([self = Ref<DressPanel>(this)] {
            if (!self) return;
            self->ShowModeMenus(MenuContent::DressUp);
            Tweens::AnchorMoveX(*self->RightContent, kRightShownX, self->moveRightContentTime).SetUnscaled().OnComplete([] {
                GuideCtr::Instance()->Guide_DressFirstItemButton();
            });
        });
    MoveModelTo(MenuContent::DressUp, scaleTime);
    if (auto it = gm->dic_MenuBigEquipItem.find(gm->CurrentDressDefaultBigEquipType); it != gm->dic_MenuBigEquipItem.end())
        it->second->SwitchToDress();
}

// Moves the editing controls off the screen and brings in the submit button. currentMenuContent is
// left as it is, so OnBackToEditButton can return to the mode the player came from.
void DressPanel::OnPreviewButton() {
    // Ends the edit timer: CountEditTime tests this after its current wait.
    modle = false;
    Tweens::Kill(*RightContent);
    Tweens::AnchorMoveX(*backGameButton->transform(), inPosX, preTime).SetUnscaled();
    Tweens::AnchorMoveX(*backButton->transform(), outPosX, preTime).SetUnscaled();
    Tweens::AnchorMoveX(*SettingButton->transform(), outPosX, preTime).SetUnscaled();
    Tweens::AnchorMoveY(*BottomContent, kBottomHiddenY, preTime).SetUnscaled();
    Tweens::AnchorMoveX(*RightContent, kRightHiddenX, preTime).SetUnscaled();
    Tweens::Kill(*PreViewRect);
    Tweens::AnchorMoveX(*PreViewRect, previewRectPosOutx, preTime).SetUnscaled();
    // The preview uses the dressing view even when it is opened from make-up, where the model is
    // zoomed in.
    MoveModelTo(MenuContent::DressUp, preTime);

    RectTransform& submit = *SubmitLookButton->transform();
    Tweens::Kill(submit);
    // The pop starts at half size, waits 0.5 s, grows to 1.1 in 0.2 s and settles at 1 in 0.1 s,
    // which makes 0.8 s in all.
    submit.setLocalScale({0.5f, 0.5f, 0.5f});
    Sequence pop = Sequence::Create();
    pop.AppendInterval(0.5f);
    pop.Append(Tweens::Scale(submit, 1.1f, 0.2f).SetEase(Ease::OutSine));
    pop.Append(Tweens::Scale(submit, 1.0f, 0.1f));
    pop.SetTarget(submit.gameObject());
    pop.SetUnscaled();
    // A fade-out from OnBackToEditButton may still be running; left alone, it would work against
    // this fade and then switch the button's raycasts off.
    Tweens::Kill(*SubmitLookCG);
    // Raycasts are switched on when the fade has ended, so that a button still appearing does not
    // have to take clicks.
    Tweens::Fade(*SubmitLookCG, 1.0f, preTime).SetDelay(0.4f).SetUnscaled().OnComplete([cg = Ref<CanvasGroup>(SubmitLookCG)] {
        if (cg) cg->setBlocksRaycasts(true);
    });

    EventCenter::Broadcast(GameEventType::MakeUpContentAni, false);
    // The Kill on the right column may have cut short a mode switch before its menus were swapped.
    // Half a second later the menus are set again from the current mode, so the column is right
    // when it returns.
    Tweens::DelayedCall(
        0.5f,
        [self = Ref<DressPanel>(this)] {
            if (self) self->ShowModeMenus(GameManager::Instance()->currentMenuContent);
        },
        true)
        .SetTarget(this);
    GuideCtr::Instance()->Guide_SubmitButton();
    AnalyticsMgr::Instance()->GuideStep(7);
}

// Undoes OnPreviewButton: the editing controls slide back and the submit button fades out.
void DressPanel::OnBackToEditButton() {
    // Must be true before the timer starts, because CountEditTime tests it first and would end at
    // once.
    modle = true;
    StartCountEditTime();
    Tweens::Kill(*RightContent);
    Tweens::AnchorMoveX(*backGameButton->transform(), outPosX, preTime).SetUnscaled();
    Tweens::AnchorMoveX(*backButton->transform(), inPosX, preTime).SetUnscaled();
    Tweens::AnchorMoveX(*SettingButton->transform(), inSetbtnPosX, preTime).SetUnscaled();
    Tweens::AnchorMoveY(*BottomContent, kBottomShownY, preTime).SetUnscaled();
    Tweens::AnchorMoveX(*RightContent, kRightShownX, preTime).SetUnscaled();
    Tweens::Kill(*PreViewRect);
    Tweens::AnchorMoveX(*PreViewRect, previewRectPosIntx, preTime).SetUnscaled();
    Tweens::Kill(*SubmitLookCG);
    // Raycasts go off at the end of the fade, which leaves the button as the next preview expects
    // it.
    Tweens::Fade(*SubmitLookCG, 0.0f, 0.2f).SetUnscaled().OnComplete([cg = Ref<CanvasGroup>(SubmitLookCG)] {
        if (cg) cg->setBlocksRaycasts(false);
    });
    // Goes back to the view of the mode that was active before the preview, zoomed in again for
    // make-up.
    MoveModelTo(GameManager::Instance()->currentMenuContent, preTime);
    GuideCtr::Instance()->Guide_Complete();
}

void DressPanel::OpenExitDialog() {
    ExitMaskPanel->SetActive(true);
    RectTransform& box = *ExitPanel_CG->transform();
    Tweens::Kill(box);
    Tweens::Kill(*ExitPanel_CG);
    // The box starts small and flat, swells to 1.1 in 0.2 s and settles at 1 in another 0.1 s,
    // just as the 0.3 s fade ends. Its buttons respond from the peak of the swell, not before.
    box.setLocalScale({0.3f, 0.2f, 1});
    ExitPanel_CG->setBlocksRaycasts(false);
    Tweens::Fade(*ExitPanel_CG, 1.0f, 0.3f).SetUnscaled();
    Tweens::Scale(box, 1.1f, 0.2f).SetEase(Ease::OutSine).SetUnscaled().OnComplete([cg = Ref<CanvasGroup>(ExitPanel_CG)] {
        if (!cg) return;
        cg->setBlocksRaycasts(true);
        Tweens::Scale(*cg->transform(), 1.0f, 0.1f).SetUnscaled();
    });
}

void DressPanel::CloseExitDialog() {
    // The mask is the parent of the box, so the whole dialog disappears at once. The fade below is
    // there to bring the alpha back to 0, from which the next opening fades in.
    ExitMaskPanel->SetActive(false);
    Tweens::Kill(*ExitPanel_CG);
    Tweens::Fade(*ExitPanel_CG, 0.0f, 0.1f).SetUnscaled().OnComplete([cg = Ref<CanvasGroup>(ExitPanel_CG)] {
        if (cg) cg->setBlocksRaycasts(false);
    });
}

// Leaves for the home panel without submitting the look.
void DressPanel::ConfirmExit() {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopDressBGM();
    PanelController::Instance()->Open("HomePanel");
    Close();
    GuideCtr::Instance()->Guid_Reset();
}

void DressPanel::OpenSettings() { PanelController::Instance()->Open("SettingPanel"); }

// Answers PreViewState by sliding the preview button in when the look is complete and out when it
// is not.
void DressPanel::OnPreviewState() {
    // The listener is registered in OnInit, before InitComponent has bound the button.
    if (!PreViewRect) return;
    Tweens::Kill(*PreViewRect);
    if (IsLookReady()) {
        Tweens::AnchorMoveX(*PreViewRect, previewRectPosIntx, previewRectTime).SetUnscaled();
        GuideCtr::Instance()->isPreviewShow = true;
    } else {
        Tweens::AnchorMoveX(*PreViewRect, previewRectPosOutx, previewRectTime).SetUnscaled();
    }
}

// Decides whether enough pieces were chosen to allow the preview. It rebuilds allthumID from the
// worn items on each call, so that list is as fresh as the last call.
bool DressPanel::IsLookReady() {
    GameManager* gm = GameManager::Instance();
    int needed = GuideCtr::Instance()->Guide_SetDefaultClothCount();
    // In a theme without dresses one chosen piece is enough, whatever count the guide asks for.
    if (!isdress) needed = 1;
    allthumID.clear();
    for (const auto& [category, item] : gm->ThumbItemDic) allthumID.push_back(item->ID);
    auto worn = [this](int id) { return std::find(allthumID.begin(), allthumID.end(), id) != allthumID.end(); };
    // Every default body piece must have been replaced.
    for (int id : gm->bodyIDList)
        if (worn(id)) return false;
    // Default head pieces still worn do not block the look as body pieces do; they are just not
    // counted as chosen.
    const int heads = static_cast<int>(std::count_if(gm->headIDList.begin(), gm->headIDList.end(), worn));
    const int n = static_cast<int>(allthumID.size());
    // With 6 pieces worn, 2 default body IDs and 1 default head piece still on, 6 - 2 - 1 = 3:
    // ready if needed is 3 or less.
    return n - static_cast<int>(gm->bodyIDList.size()) - heads >= needed;
}

// The queue is emptied first, so no late picture lands in a cell that has been cleared. The first
// broadcast reaches ReleasePooledContent, which requires that the listeners are still registered
// at this point.
void DressPanel::CloseAnimation() {
    PictureQueue::Instance()->Clear();
    EventCenter::Broadcast(PoolRecycle::RecycleBigEquipTypeItem);
    EventCenter::Broadcast(PoolRecycle::RecycleRoleItem);
    PanelBase::CloseAnimation();
}

// Takes the contest's pictures off the pooled copies and then deactivates the pools. The order
// matters, because activeCopies finds the copies through each pool's active list.
void DressPanel::ReleasePooledContent() {
    auto activeCopies = [](const std::shared_ptr<Template>& prefab, auto&& each) {
        if (!prefab) return;
        // A template that was never spawned may have no pool, and entries whose object is gone are
        // skipped.
        if (Pool* pool = PoolManager::GetPool2(*prefab))
            for (auto& copy : pool->active)
                if (GameObject* node = copy.get()) each(node);
    };
    activeCopies(emojiTemplate, [](GameObject* n) {
        if (auto* image = n->GetComponent<Image>()) image->setSprite(nullptr);
    });
    activeCopies(littleItemTemplate, [](GameObject* n) { ClearSprite(n, "Icon"); });
    activeCopies(menuItemTemplate, [](GameObject* n) {
        ClearSprite(n, "NormalIcon");
        ClearSprite(n, "Selected/Icon");
    });
    for (const auto& prefab : {littleTypeContentTemplate, bigTypeContentTemplate, littleItemTemplate, menuItemTemplate,
                               dialogTemplate, emojiTemplate})
        if (prefab) PoolManager::DeactivatePool(*prefab);
    // Only the pools the contest filled: reading a template again here would decode its pictures
    // on the way out of the screen.
    for (const char* path : kEffectTemplates) PoolManager::DeactivatePoolOfFile(Resources::ResolveFile(path, {".json"}));
}

// Cuts the ties between the panel and the objects that outlive it: the worn items, the lookup
// dictionaries and the event listeners.
void DressPanel::Destroy(PanelBase* panel, const std::string& name) {
    GameManager* gm = GameManager::Instance();
    gm->ThumbItemDic.clear();
    // Released while the dictionaries are still filled; they are cleared just below.
    for (auto& cell : menuCells_) cell->Release();
    // The cells and lists die with the panel: the game manager must not point at them.
    gm->dic_LittleItem.clear();
    gm->dic_MenuBigEquipItem.clear();
    gm->dic_LittleEquipTypeContent.clear();
    gm->dic_BigEquipTypeContent.clear();
    PanelBase::Destroy(panel, name);
    StopListening();
    // Null when no stage was linked in. The stage is told last, when the cell dictionaries are
    // already empty, so its OnPanelDestroy must not count on finding cells there.
    if (contest) contest->OnPanelDestroy();
}

}  // namespace mirel
