/*
 * Puts the opponent on the contest stage. The constructor binds the prefab's nodes, shows avatar
 * and name, chooses an outfit and queues its pieces, while a tween on the avatar leads through
 * StartReveal and CountdownRoutine to Reveal, which fades the figure in and broadcasts PKMask and
 * PlayEffectScore. Theme, avatar and outcome are read from GameManager, so they must be set before
 * construction. Pieces go on a frame later, the defaults queued ahead of the picks that may
 * replace them. Routines and tween callbacks refer back to this object: the destructor stops the
 * former, alive_ turns the latter away.
 */
#include "game/contest/NPCRole.h"

#include "engine/core/FindComponent.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/RoutineHost.h"
#include "game/data/GameManager.h"
#include "game/data/CommonData.h"
#include "game/data/GameItemBase.h"
#include "game/data/LoaderManager.h"
#include "game/dressup/DressUpMananger.h"
#include "game/dressup/Role.h"
#include "game/framework/EventCenter.h"
#include "game/framework/EventTypes.h"
#include "game/data/LanguageManager.h"
#include "game/framework/Utility.h"
#include "game/framework/Pool.h"
#include "game/framework/PoolManager.h"

#include <algorithm>
#include <sstream>

namespace mirel {

namespace {

constexpr int kTipText = 10024;

// A missing key is logged and gives an empty string, which Ids turns into an empty list, so the
// caller simply wears nothing from it.
std::string GlobalValue(const char* key) {
    const auto* row = CommonData::Instance()->GlobalTable.Find(key);
    if (!row) {
        Log::Errorf("NPCRole: the Global table has no \"{}\"", key);
        return {};
    }
    return (*row)->paraml;
}

// Splits a '#'-separated list: "12##7" gives 12 and 7, as empty pieces are passed over. A piece
// that std::stoi rejects, or whose number does not fit an int, is logged and dropped while the
// rest of the list stays.
std::vector<int> Ids(const std::string& list) {
    std::vector<int> ids;
    std::stringstream in(list);
    std::string piece;
    while (std::getline(in, piece, '#')) {
        if (piece.empty()) continue;
        try {
            ids.push_back(std::stoi(piece));
        } catch (const std::exception&) {
            Log::Errorf("NPCRole: \"{}\" in a Global item list is not an item ID", piece);
        }
    }
    return ids;
}

// May be null; both callers test it before loading through it.
ILoader* Loader() { return LoaderManager::Instance()->loader.get(); }

}  // namespace

NPCRole::NPCRole(GameObject* node, GameObject* playerContent, std::shared_ptr<Sprite> avatar, int nameId, Component* host)
    : root(node), root_(node) {
    host_ = RoutineHost::Get() ? RoutineHost::Get() : host;
    RectTransform& rt = root->transform();
    root->SetParent(playerContent, false);
    rt.setLocalScale({1, 1, 1});
    rt.setLocalPosition(kStartPosition);
    rt.setLocalScale({kScale, kScale, kScale});

    body = root->Find("Player");
    bodyGroup = body ? body->GetComponent<CanvasGroup>() : nullptr;
    shadow = FindComponent<Image>(root, "shadow");
    HeadImg = FindComponent<Image>(root, "HeadImg");
    NameTxt = FindComponent<Text>(root, "HeadImg/Text");
    TimeTip = root->Find("TimeTip");
    TimeTxt = FindComponent<Text>(root, "TimeTip/Time");
    ContentTxt = FindComponent<Text>(root, "TimeTip/ContentTxt");
    AppearEffect = root->Find("AppearEffect");
    if (!body || !bodyGroup) Log::Errorf("NPCRole: {} needs a \"Player\" node with a CanvasGroup", kTemplate);

    if (body)
        if (GameObject* face = body->Find("face")) layers.Register(face, GlobalValue("face"), "NPCRole");
    if (ILoader* loader = Loader()) roleItemObj = loader->LoadPrefab(kPieceTemplate);
    if (!roleItemObj) Log::Errorf("NPCRole: piece template '{}' not found", kPieceTemplate);

    if (HeadImg) HeadImg->setSprite(std::move(avatar));
    const auto* name = CommonData::Instance()->dic_PlayerNameData.Find(nameId);
    if (!name) Log::Errorf("NPCRole: Table/name has no name {}", nameId);
    if (NameTxt) NameTxt->setText(name ? (*name)->Name : "");
    if (TimeTxt) TimeTxt->setText(CountdownText(countdown));

    if (HeadImg) {
        // The tween can finish after this object is gone. The weak pointer expires together with
        // alive_, so the callback tests it before touching `this`.
        std::weak_ptr<bool> alive = alive_;
        Tweens::Scale(*HeadImg->transform(), 0.8f, 0.3f).SetEase(Ease::OutSine).OnComplete([this, alive] {
            if (!alive.expired()) StartReveal();
        });
    }
    if (ContentTxt) ContentTxt->setText(LanguageManager::Instance()->GetText(kTipText));

    // The order matters. Defaults are queued first so that a pick for the same layer comes later
    // and takes its place, ChooseRow sets the row that PickItems reads, and WearAvatarHair edits
    // the picks before they are queued.
    WearDefaults();
    ChooseRow();
    PickItems();
    WearAvatarHair();
    for (GameItemBase* item : picks) PlaceLater(item);

    fxSpawnList.clear();
    if (GameObject* fx = root->Find("FxContent"))
        for (int i = 0; i < fx->childCount(); ++i) fxSpawnList.emplace_back(fx->GetChild(i));
    EventCenter::AddListener(PoolRecycle::RecycleRoleItem, this, &NPCRole::RecycleRoleItem);
    listening_ = true;
}

// The routines run on another component and would go on using this object, so they are stopped
// here. The host is held by a Ref because it may be gone first.
NPCRole::~NPCRole() {
    Release();
    if (Component* host = host_.get())
        for (RoutineHandle h : routines_) host->StopCoroutine(h);
}

// The listening_ flag makes a second call do nothing, so the destructor can call this again after
// the dress panel has.
void NPCRole::Release() {
    if (!listening_) return;
    listening_ = false;
    EventCenter::RemoveListener(PoolRecycle::RecycleRoleItem, this, &NPCRole::RecycleRoleItem);
}

// Returns the pieces that are out of the template's pool, found through the pool and not through
// this model's layers. The loop walks a copy of the active list, so that returning a piece may
// change the list itself.
void NPCRole::RecycleRoleItem() {
    if (!roleItemObj) return;
    if (Pool* pool = PoolManager::GetPool2(*roleItemObj)) {
        const std::vector<Ref<GameObject>> out = pool->active;
        for (const Ref<GameObject>& copy : out)
            if (GameObject* piece = copy.get()) Role::ReturnPiece(piece, *pool);
    }
}

// The minutes are fixed at 0 and the seconds padded to two digits: 3 gives "0:03".
std::string NPCRole::CountdownText(int seconds) { return fmt::format("{0:01d}:{1:02d}", 0, seconds); }

// Keeps the handle so that the destructor can stop the routine. Without a host the routine is
// dropped and what it would have done, such as placing an item, does not happen.
void NPCRole::Run(Routine routine) {
    Component* host = host_.get();
    if (!host) {
        Log::Error("NPCRole: no component to run its routines on");
        return;
    }
    if (RoutineHandle h = host->StartCoroutine(std::move(routine))) routines_.push_back(h);
}

void NPCRole::WearDefaults() {
    CommonData* data = CommonData::Instance();
    for (int id : Ids(GlobalValue("origin_other"))) {
        if (const auto* item = data->dic_MakeUpData.Find(id)) PlaceLater(item->get());
        else Log::Errorf("NPCRole: default makeup item {} is not in Table/FaceDressup", id);
    }
    // The player's menus decide which default clothes fit: one list when there is a Dress
    // category, another for separate upper and lower parts. An ID missing from the table is logged
    // and the others are still worn.
    const auto& menus = GameManager::Instance()->dic_MenuBigEquipItem;
    const bool dress = menus.count(BigEquipType::Dress) > 0;
    for (int id : Ids(GlobalValue(dress ? "origin_dressup" : "origin_upper_lower"))) {
        if (const auto* item = data->dic_DressUpData.Find(id)) PlaceLater(item->get());
        else Log::Errorf("NPCRole: default dress item {} is not in Table/AllDressup", id);
    }
}

// Leaves row null when the theme has no outfits. PickItems then adds nothing, but WearAvatarHair
// can still add the avatar's hair over the defaults.
void NPCRole::ChooseRow() {
    GameManager* gm = GameManager::Instance();
    const auto* rows = CommonData::Instance()->dic_ThemeNPCDress.Find(gm->themeID);
    if (!rows || rows->empty()) {
        Log::Errorf("NPCRole: Table/NPC_dress has no outfit for theme {}; the opponent wears the defaults", gm->themeID);
        return;
    }
    if (gm->playerWon) {
        // The index relies on Range leaving out its upper bound: with 3 rows it must give 0, 1 or
        // 2.
        row = (*rows)[static_cast<size_t>(Random::Range(0, static_cast<int>(rows->size())))].get();
        return;
    }
    auto best = std::find_if(rows->begin(), rows->end(), [](const auto& r) { return r->wheterBestOrNot; });
    if (best == rows->end()) {
        Log::Errorf("NPCRole: theme {} has no best outfit in Table/NPC_dress; the opponent wears its first", gm->themeID);
        best = rows->begin();
    }
    row = best->get();
}

// Turns the row's categories into one random item each. The categories are split first because
// dress and makeup items lie in separate maps; whatever is not a known dress category counts as
// makeup.
void NPCRole::PickItems() {
    if (!row) return;
    GameManager* gm = GameManager::Instance();
    const auto& dressCategories = CommonData::Instance()->dic_DressUpEquipTypeData;
    std::vector<BigEquipType> dress, makeUp;
    for (int part : row->part)
        (dressCategories.ContainsKey(part) ? dress : makeUp).push_back(static_cast<BigEquipType>(part));
    // The first item of a list is the category's none item: it is never picked.
    auto pick = [&](BigEquipType category, const auto& items) {
        // With the none item alone, or an empty list, there is nothing to choose, so the category
        // keeps its default.
        if (items.size() < 2) {
            Log::Warningf("NPCRole: theme {} offers {} {} item(s); outfit row {} is skipped there", gm->themeID, items.size(),
                          EnumMemberName(category), row->ID);
            return;
        }
        // Starting at 1 passes over the none item: a list of 4 gives index 1, 2 or 3.
        picks.push_back(items[static_cast<size_t>(Random::Range(1, static_cast<int>(items.size())))]);
    };
    for (BigEquipType category : dress) pick(category, gm->dic_DressItemData[category]);
    for (BigEquipType category : makeUp) pick(category, gm->dic_MakeItemData[category]);
}

void NPCRole::WearAvatarHair() {
    // The girl on her avatar and the girl on the stage are one: the hair is the avatar's, whatever
    // the theme offers, in place of the row's pick or the default.
    CommonData* data = CommonData::Instance();
    const int avatar = GameManager::Instance()->NPCHeadID;
    const auto* row = data->dic_HeadImgSelectData.Find(avatar);
    // A hair of 0 means that the avatar names none, and the picks stay as they are.
    if (!row || (*row)->hair == 0) return;
    const auto* hair = data->dic_MakeUpData.Find((*row)->hair);
    if (!hair || (*hair)->BigEquipTypeID != BigEquipType::Hair) {
        Log::Errorf("NPCRole: avatar {} names hair {}, which is no Hair item of Table/FaceDressup", avatar, (*row)->hair);
        return;
    }
    // A hair already picked is overwritten in place, so that two hairs do not compete for the
    // layer. With no such pick the hair is appended and, queued after the defaults, replaces the
    // default one.
    auto worn = std::find_if(picks.begin(), picks.end(), [](GameItemBase* item) { return item->BigEquipTypeID == BigEquipType::Hair; });
    if (worn != picks.end()) *worn = hair->get();
    else picks.push_back(hair->get());
}

void NPCRole::PlaceLater(GameItemBase* item) {
    if (item) Run(PlaceRoutine(item));
}

// The item is held by a plain pointer across the frame, so it must outlive the wait, as the items
// of the data tables do. The model may be destroyed in the meantime, which root_ shows.
Routine NPCRole::PlaceRoutine(GameItemBase* item) {
    co_await NextFrame();
    if (root_) Place(item);
}

void NPCRole::Place(GameItemBase* item) {
    if (!body) return;
    GameObject* layer = layers.FindOrMake(*item, body, headDefaultScale, facePos);
    // A layer shows one piece, so the old one goes back to its pool before the new one is spawned.
    if (layer->childCount() > 0) {
        GameObject* first = layer->GetChild(0);
        if (Pool* pool = PoolManager::GetPool(first)) Role::ReturnPiece(first, *pool);
    }
    if (!roleItemObj) return;
    GameObject* piece = PoolManager::Spawn(roleItemObj, {0, 0, 0}, 0);
    if (!piece) return;
    piece->SetParent(layer, false);
    // A pooled piece may still carry the position and scale of an earlier use.
    piece->transform().setLocalPosition({0, 0, 0});
    piece->transform().setLocalScale({1, 1, 1});
    if (auto* image = piece->GetComponent<Image>()) {
        ILoader* loader = Loader();
        // The picture is looked up by the item's ID written as text: item 205 uses the asset
        // "205".
        image->setSprite(loader ? loader->GetABAsset<Sprite>(std::to_string(item->ID)) : nullptr);
        if (!image->sprite()) Log::Errorf("NPCRole: no picture for item {}", item->ID);
        // Comes after the sprite is set, because the native size is taken from the sprite.
        image->SetNativeSize();
    }
}

GameObject* NPCRole::Layer(int layerNumber) const { return layers.Layer(layerNumber); }

// Runs when the avatar has reached scale 0.8; it settles back to 0.7 while the countdown starts.
void NPCRole::StartReveal() {
    if (HeadImg) Tweens::Scale(*HeadImg->transform(), 0.7f, 0.1f);
    if (TimeTip) TimeTip->SetActive(true);
    Run(CountdownRoutine());
}

// Counts down one step a second and holds the last text for one more. From 3 the label goes to
// 0:02, 0:01 and 0:00, and the bubble begins to close 4 s after the start.
Routine NPCRole::CountdownRoutine() {
    // TimeTxt is a plain pointer, so a Ref to its node tells whether the label still exists after
    // each wait.
    Ref<GameObject> time = TimeTxt ? TimeTxt->gameObject() : nullptr;
    while (countdown > 0) {
        co_await Wait(1.0f);
        --countdown;
        if (time) TimeTxt->setText(CountdownText(countdown));
    }
    co_await Wait(1.0f);
    if (!root_) co_return;
    // Without a bubble there is nothing to close, so the figure is revealed at once.
    if (!TimeTip) {
        Reveal();
        co_return;
    }
    RectTransform& tip = TimeTip->transform();
    // The bubble swells for 0.12 s and shrinks away in 0.2 s; Reveal follows when both steps are
    // done.
    Sequence pop = Sequence::Create();
    pop.Append(Tweens::Scale(tip, 1.1f, 0.12f));
    pop.Append(Tweens::Scale(tip, 0.0f, 0.2f));
    std::weak_ptr<bool> alive = alive_;
    pop.OnComplete([this, alive] {
        if (!alive.expired()) Reveal();
    });
    pop.SetTarget(TimeTip);
}

// The calls do not run in the order written. At 0.2 s the effect and PKMask start and the figure
// begins its 0.8 s fade; at 0.5 s, with the fade still under way, PlayEffectScore goes out.
void NPCRole::Reveal() {
    Tweens::DelayedCall(0.5f, [] { EventCenter::Broadcast(GameEventType::PlayEffectScore); }).SetTarget(root);
    if (shadow) Tweens::Fade(*shadow, 0.8f, 0.8f);
    if (bodyGroup) Tweens::Fade(*bodyGroup, 1.0f, 0.8f).SetDelay(0.2f).SetEase(Ease::Linear);
    // The callback holds the effect node itself and not `this`, so it does not depend on this
    // object. PKMask is broadcast even when there is no effect node.
    Ref<GameObject> effect = AppearEffect;
    Tweens::DelayedCall(0.2f, [effect] {
        if (effect) effect->SetActive(true);
        EventCenter::Broadcast(GameEventType::PKMask);
    }).SetTarget(root);
}

}  // namespace mirel
